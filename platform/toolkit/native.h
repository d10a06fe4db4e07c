// Between the toolkit's values and Qt's. For use inside this room only.
#pragma once

#include "platform/toolkit/design.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QKeyEvent;
class QLabel;

namespace toolkit {

int ToPixels(Twips twips);
Twips ToTwips(int pixels);

QRect ToQt(const Bounds& bounds);
QColor ToQt(Colour colour);
QFont ToQt(const Font& font);
QPixmap ToQt(Picture picture);
int FrameStyleOf(Border border);
// For the program's own texts.
QString ToQt(std::string_view text);

// For text that may come from the disk. A control character, a mark that changes the direction of
// writing or a byte that is no UTF-8 shows as its number, as in ‹0A›. So does "‹" itself,
// lest two names look the same.
QString Displayable(std::string_view text);

// Shows a picture pixel for pixel, or evenly enlarged where the desktop is scaled.
QLabel* NewPictureLabel(Picture picture, QWidget* parent);

bool IsEnter(const QKeyEvent& key);

// Raises an event on behalf of the program's own code.
template <typename... Parameters, typename... Arguments>
void Raise(const std::function<void(Parameters...)>& handler, Arguments&&... arguments) {
    if (handler) {
        handler(std::forward<Arguments>(arguments)...);
    }
}

// Raises an event from inside Qt's code, where EndProgram's exception must stop. Does nothing once
// the program has ended.
void RaiseFromQt(const Handler& handler);

// Takes that exception up again. Follows each call that lets Qt deliver events.
void LeaveIfEnded();

} // namespace toolkit
