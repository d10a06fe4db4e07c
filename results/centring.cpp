/*
 * Puts the window's midpoint on Form1's, halving the differences in size.
 */
#include "results/centring.h"

void CentreOverMainWindow(toolkit::Window& window, toolkit::Window& Form1) {
    window.SetTop(Form1.Top() + (Form1.Height() - window.Height()) / 2);
    window.SetLeft(Form1.Left() + (Form1.Width() - window.Width()) / 2);
}
