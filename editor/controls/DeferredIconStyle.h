// The application's style, with the pictures of the overflow buttons made
// when first drawn.
//
// A standard icon of the style is a set of picture files, all decoded when
// the icon is made. Every menu bar makes one at once for its overflow
// button, which shows only when the menus do not fit the window, and the
// first picture decoded that way also loads every picture-format plug-in of
// the toolkit: a few milliseconds of every start for a picture that is
// normally never drawn. This style hands out the base style's own overflow
// icons, each made the first time something asks for its pictures or sizes;
// everything else is the base style's as it stands.
#pragma once

#include <QProxyStyle>

class DeferredIconStyle : public QProxyStyle {
 public:
  // Over the style the application would have had.
  DeferredIconStyle();
  // Over base, which the style takes over.
  explicit DeferredIconStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
