/*
 * Writes a preview image as a PNG through QSaveFile, which writes to a temporary file and replaces
 * the target only on commit. It also makes sure a chosen file name ends in ".png".
 */
#include "shell/gui/preview_png_file.h"

#include <QSaveFile>

#include "shell/gui/qt_text.h"
#include "store/project_folder.h"

namespace velda::gui {

Status writePngAtomically(const QImage& image, const std::filesystem::path& file) {
  const QString name = qs(utf8FromPath(file));
  const auto failed = [&file](const QString& reason) {
    return Status::failure("Das Bild " + utf8FromPath(file) +
                           " kann nicht geschrieben werden: " + utf8(reason));
  };
  // A null image is refused before any file is opened, so the target is never touched.
  if (image.isNull()) return failed(QStringLiteral("die Vorschau zeigt nichts"));
  QSaveFile out(name);
  if (!out.open(QIODevice::WriteOnly)) return failed(out.errorString());
  if (!image.save(&out, "PNG")) {
    // Cancelling the write discards the temporary file and leaves the target unchanged.
    out.cancelWriting();
    return failed(QStringLiteral("das PNG-Bild konnte nicht erzeugt werden"));
  }
  if (!out.commit()) return failed(out.errorString());
  return Status::success();
}

std::filesystem::path pngFileName(const std::string& chosen) {
  std::string name = chosen;
  const auto endsWith = [&name](std::string_view end) {
    if (name.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
      const char c = name[name.size() - end.size() + i];
      // The name's letters are lowered before they are compared, so "Plan.PNG" is kept as it is,
      // while "plan" and "plan.pn" both get ".png" added.
      if (std::tolower(static_cast<unsigned char>(c)) != end[i]) return false;
    }
    return true;
  };
  if (!endsWith(".png")) name += ".png";
  return pathFromUtf8(name);
}

}  // namespace velda::gui
