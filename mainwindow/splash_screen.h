// The splash screen's layout. It has no behaviour.
#pragma once

#include "platform/toolkit/controls.h"
#include "resources/resources.h"

// Lays out a black, borderless window with a single picture in it, wholly through initialisers, so
// constructing the object is all the setup there is.
class SplashScreen : public toolkit::Window {
public:
    SplashScreen()
        : Window({.caption = "Splash screen",
                  .kind = toolkit::WindowKind::Borderless,
                  .clientSize = {6105, 3630},
                  .backColour = toolkit::Black}) {}

    toolkit::Image Image1{*this,
                          {.bounds = {120, 120, 5865, 3405}, .picture = resources::SplashPicture}};
};
