#pragma once

#include <QDialog>

class QPushButton;

namespace quorvane::ui {

// The program information dialog. Made once, hidden, at start-up and shown modally by
// Help > About; OK, Enter or the close box hide it again.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* ok_button_ = nullptr;
};

}  // namespace quorvane::ui
