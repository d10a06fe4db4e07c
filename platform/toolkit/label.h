// Labels: plain text, never read as markup or for an access key.
#pragma once

#include "platform/toolkit/window.h"

#include <string>

namespace toolkit {

// With autoSize, a label's width follows its text, about the label's centre; a text that would
// overrun the container is shown shortened in the middle. Otherwise the text wraps, or is set
// smaller where the label has room for one line only.
class Label : public Control {
public:
    using Control::Control;

    // Cheap enough for any loop: the caption is stored at once and painted at the display's pace.
    void SetCaption(std::string caption);

private:
    QWidget* Create(QWidget* parent) override;
    void Finish() override;
};

} // namespace toolkit
