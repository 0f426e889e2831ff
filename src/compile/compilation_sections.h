#pragma once
// The sections a compilation is made of, each appending its lines.
#include "compile/compilation_context.h"

namespace velda::sections {

void projectHead(CompilationContext& c);
void siteAndCasing(CompilationContext& c);
// Also fills the layer table.
void layers(CompilationContext& c);
// Also fills groundwater table 1.
void groundwater(CompilationContext& c);
// Also fills the sample table.
void samples(CompilationContext& c);
void waterSamples(CompilationContext& c);
void installations(CompilationContext& c);
void installationSecurity(CompilationContext& c);
void backfill(CompilationContext& c);

}  // namespace velda::sections
