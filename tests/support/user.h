// What a user does and sees: real key and mouse events, sent to the real windows.
#pragma once

#include "platform/toolkit/controls.h"
#include "platform/toolkit/label.h"
#include "platform/toolkit/list_box.h"
#include "platform/toolkit/menu.h"
#include "platform/toolkit/native_window.h"

#include <QAbstractItemView>

// Lets windows appear and pending events run.
void Settle();

void ClickAt(QWidget* widget, QPoint place, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers held = {});
void Click(const toolkit::Control& control);
void ClickEntry(const toolkit::ListBox& list, int row);
void Choose(const toolkit::MenuItem& item);
void PickDrive(const toolkit::DriveList& list, int row);
void ClickCloseBox(toolkit::Window& window);

// Activates the window first.
void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers held = {});
void Press(toolkit::Window& window, Qt::Key key, Qt::KeyboardModifiers held = {});

// Waits for the caption that was set last to be painted.
std::string CaptionOf(const toolkit::Label& label);
QAbstractItemView& ViewOf(const toolkit::ListBox& list);
// The list's rows as shown, each selected one with "+" ahead.
std::vector<std::string> RowsOf(const toolkit::ListBox& list);
bool TakesInput(toolkit::Window& window);
// In pixels, by the outer frames.
int DistanceOfCentres(toolkit::Window& a, toolkit::Window& b);
