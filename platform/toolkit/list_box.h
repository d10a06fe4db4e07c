// A sorted list with simple multiple selection, quick with hundreds of thousands of entries.
#pragma once

#include "platform/toolkit/window.h"

#include <string>

namespace toolkit {

class NativeList;

// Sorts without regard to ASCII case, ties by bytes; an entry's flag and number move with it.
// Entries show as plain text, and the list scrolls sideways for long ones. A click on an entry, or
// the space bar, toggles it as SetSelected does. New entries bring the view and the keyboard's
// cursor to the top.
class ListBox : public Control {
public:
    using Control::Control;

    // Neither raises anything. A new entry isn't selected, and its number is 0.
    void Add(std::string text);
    void Clear();

    std::size_t Count() const;
    const std::string& Text(std::size_t index) const;

    bool Selected(std::size_t index) const;
    // If the flag changes: makes the entry the current one and raises OnClick.
    void SetSelected(std::size_t index, bool selected);
    // The entry whose flag changed last.
    std::size_t CurrentEntry() const;

    // A number of the caller's own.
    std::int64_t& ItemData(std::size_t index);

    Handler OnClick;

private:
    QWidget* Create(QWidget* parent) override;
    NativeList& Native() const;
};

} // namespace toolkit
