#pragma once

#include "platform/toolkit/window.h"

// By the outer frames; the result is not kept within the screen.
void CentreOverMainWindow(toolkit::Window& window, toolkit::Window& Form1);
