#pragma once

#include <QDialog>

namespace tarrowby {

// The About box: logo, name, version, maker's notice and web address.
class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);
};

// The program's logo, drawn here: 100 x 90 pixels on black.
QPixmap DrawLogo();

}  // namespace tarrowby
