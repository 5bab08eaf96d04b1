// Opening a file by dropping it on the window or naming it: the shared commands do the rest.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "ui/qt/native_path.h"
#include "ui/qt/sdimain.h"

namespace quorvane::ui {

void TSDIAppForm::OpenFile(const std::string& native_path) {
  commands_.OpenFile(native_path);
}

// Drops go to the window wherever they land: the edit fields would otherwise take a dropped
// file's name as text.
void TSDIAppForm::AcceptDroppedFiles() {
  setAcceptDrops(true);
  for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setAcceptDrops(false);
}

// One local file is opened; anything else dropped is refused.
std::optional<std::string> TSDIAppForm::DroppedFile(const QMimeData* dropped) {
  if (dropped == nullptr || !dropped->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = dropped->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return std::nullopt;
  return NativePathOf(urls.first().toLocalFile());
}

void TSDIAppForm::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void TSDIAppForm::dropEvent(QDropEvent* event) {
  const std::optional<std::string> path = DroppedFile(event->mimeData());
  if (!path) return;
  event->acceptProposedAction();
  // The drag source waits until the drop returns; the conversion and its boxes come after.
  QTimer::singleShot(0, this, [this, native_path = *path] { OpenFile(native_path); });
}

}  // namespace quorvane::ui
