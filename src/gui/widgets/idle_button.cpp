#include "gui/widgets/idle_button.h"

#include <QPushButton>

namespace tarrowby {

void DoesNothingYet(QPushButton* button) {
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QStringLiteral("Does nothing yet"));
}

}  // namespace tarrowby
