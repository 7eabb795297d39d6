#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <string>

namespace tarrowby {

// The program's logo, one drawing for every place it shows: a ring seen
// from the front (three red ropes between two white posts) under a red
// star, on black, in a box 100 wide and 90 high.

// The logo at its own size, as the About box shows it.
QPixmap DrawLogo();

// The program's icon, `size` pixels square: the logo on a black tile with
// rounded corners, a light rim and a clear margin around it.
QImage LogoIcon(int size);

// The icon every window shows, at the usual sizes.
QIcon WindowIcon();

// The icon as scalable vector graphics, for the desktop's icon theme.
std::string LogoSvg();

}  // namespace tarrowby
