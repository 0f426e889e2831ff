#pragma once
// The fixed parts of every DXF drawing file: the head from the header
// section to the opened entity section (tables, blocks, the handle seed) and
// the end with the objects section. The drawing templates in the program
// folder are these parts with the pre-drawn sheet head between them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velda {

// Every layer a drawing routine of the program draws on, besides "0".
const std::vector<std::string_view>& drawingLayerNames();

// The handles of the tables, blocks and objects all lie below this one, so
// the pre-drawn entities of a template start here.
inline constexpr std::uint32_t kFirstFreeTemplateHandle = 0x100;

// An AutoCAD R2000 (AC1015) file head, Windows-1252 code page, whose
// $HANDSEED is handleSeed. It ends with the group code 0 line that opens the
// first entity. Pure ASCII, CR LF after every line.
std::string dxfFileHead(std::uint32_t handleSeed);

// One drawing template of the program folder: its file name and its bytes
// (Windows-1252, CR LF), head, pre-drawn sheet head and all.
struct DrawingTemplateFile {
  std::string fileName;
  std::string bytes;
};

// The head templates of every drawing format and the end template "es.dxf",
// made from the program's own drawing routines.
std::vector<DrawingTemplateFile> drawingTemplateFiles();

// The end of a drawing file: its first line follows the last entity's group
// code 0 ("ENDSEC"), then the objects section and "EOF". CR LF line ends.
std::string dxfFileEnd();

}  // namespace velda
