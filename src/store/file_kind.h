#pragma once
// The files of a project, one per entity kind.
namespace velda {

enum class FileKind {
  Project,       // .prj
  Site,          // .bst
  Exposure,      // .auf
  Layers,        // .sht
  Groundwater,   // .gwf
  Samples,       // .paf
  Installations, // .abd
  Pipes,         // .peg
  Backfill,      // .vef
  Security,      // .abs
  WaterSamples,  // .pab
  Probing,       // .rso
};

}  // namespace velda
