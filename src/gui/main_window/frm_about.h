#pragma once

#include <QDialog>

namespace tarrowby {

// The About box: logo, name, version, maker's notice and web address.
class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);
};

}  // namespace tarrowby
