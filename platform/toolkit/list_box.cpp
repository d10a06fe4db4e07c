/*
 * Keeps entries in a vector that is sorted only when somebody needs them in order, and shows them
 * through a one-column Qt view. The ListBox methods pass straight to NativeList, which joins the
 * model, the painting of the flags and the measured width. Added texts collect at the vector's end
 * until a timer, the showing of the list or an access by index merges them in; the model reset
 * that follows sets the column's width and returns the view to the top. Mouse and space bar toggle
 * through ListBox::SetSelected, so they raise OnClick as the program's own calls do.
 */
#include "platform/toolkit/list_box.h"

#include "platform/disk/ascii.h"
#include "platform/toolkit/native.h"

#include <QAbstractListModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QtMath>

#include <algorithm>

namespace toolkit {
namespace {

struct Entry {
    std::string text;
    std::int64_t number = 0;
    bool selected = false;
};

// Skips the common start byte for byte and compares the rest without case. "A" and "a" tie there,
// and their bytes then put "A" (0x41) before "a" (0x61), so only identical texts count as equal.
// The casts to unsigned char put bytes from 0x80 up after ASCII.
bool SortsBefore(const Entry& first, const Entry& second) {
    const auto [a, b] = std::ranges::mismatch(first.text, second.text);
    const auto folded = [](char c) { return static_cast<unsigned char>(disk::LowerCase(c)); };
    const auto order = std::lexicographical_compare_three_way(
        a, first.text.end(), b, second.text.end(),
        [&](char x, char y) { return folded(x) <=> folded(y); });
    return std::is_neq(order) ? std::is_lt(order) : first.text.compare(second.text) < 0;
}

// Qt's own selection takes time that grows with the square of the entries, so each has a flag.
// New entries wait unsorted at the end, where the view doesn't see them, until they are needed.
class EntryModel : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(sorted_);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const Entry& entry = entries_.at(static_cast<std::size_t>(index.row()));
        if (role == Qt::DisplayRole) {
            return Displayable(entry.text);
        }
        if (role == Qt::CheckStateRole) {
            return entry.selected ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    }

    std::size_t Count() const { return entries_.size(); }

    void Add(std::string text) { entries_.push_back({.text = std::move(text)}); }

    void Clear() {
        beginResetModel();
        entries_ = std::vector<Entry>();
        sorted_ = 0;
        endResetModel();
    }

    // Sorts first, so that an index means a place in the finished order. The reference holds only
    // until the next Add, merge or Clear; an index past the end throws std::out_of_range.
    Entry& At(std::size_t index) {
        SortIn();
        return entries_.at(index);
    }

    void SortIn() {
        if (sorted_ != entries_.size()) {
            beginResetModel();
            // Only the new tail is sorted, then merged with the rest: 10 entries added to 100,000
            // cost a sort of 10. Without new entries there is no reset, and the view stays where
            // it is.
            const auto fresh = entries_.begin() + static_cast<std::ptrdiff_t>(sorted_);
            std::sort(fresh, entries_.end(), SortsBefore);
            std::inplace_merge(entries_.begin(), fresh, entries_.end(), SortsBefore);
            sorted_ = entries_.size();
            endResetModel();
        }
    }

private:
    std::vector<Entry> entries_;
    // The entries before this position are in order and are the only rows the view knows of, so
    // Add needs no signal to the view.
    std::size_t sorted_ = 0;
};

// Shows the flag, which a screen reader hears as a tick, as a highlight.
class EntryDelegate : public QStyledItemDelegate {
protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The base class has just turned the check state into a tick box; the box goes, and the
        // highlight follows the flag instead of Qt's selection.
        option->features.setFlag(QStyleOptionViewItem::HasCheckIndicator, false);
        option->state.setFlag(QStyle::State_Selected, option->checkState == Qt::Checked);
        option->showDecorationSelected = true;
    }
};

// Finds the widest of many texts by their characters' widths, since laying each out is too slow.
class WidestText {
public:
    void Consider(const QString& text, const QFontMetricsF& metrics) {
        qreal width = 0;
        for (const QChar c : text) {
            // The table is indexed by UTF-16 unit, with -1 for one not measured yet. It grows
            // before the reference below is taken, since growing can move its contents.
            if (c.unicode() >= advances_.size()) {
                advances_.resize(c.unicode() + 1U, -1);
            }
            qreal& advance = advances_[c.unicode()];
            if (advance < 0) {
                advance = c.isSurrogate() ? metrics.height() : metrics.horizontalAdvance(c);
            }
            width += advance;
        }
        if (width > estimate_) {
            estimate_ = width;
            text_ = text;
        }
    }

    int Width(const QFontMetricsF& metrics) const {
        // Summed widths can miss what layout does to neighbouring characters, so the one text kept
        // is also measured whole, and the larger number wins.
        return qCeil(std::max(estimate_, metrics.horizontalAdvance(text_)));
    }

private:
    std::vector<qreal> advances_;
    qreal estimate_ = 0;
    QString text_;
};

} // namespace

// A tree view of one column, because Qt's list view cuts an entry off at 32,767 pixels.
class NativeList : public QTreeView {
public:
    NativeList(ListBox& box, QWidget* parent) : QTreeView(parent), box_(box) {
        setModel(&entries);
        setItemDelegate(&delegate_);
        setHeaderHidden(true);
        header()->setSectionResizeMode(QHeaderView::Stretch);
        setRootIsDecorated(false);
        setUniformRowHeights(true);
        setSelectionMode(NoSelection);
        setEditTriggers(NoEditTriggers);
        setTextElideMode(Qt::ElideNone);
        // Connected after setModel, so the view has dealt with the reset before this sets the
        // current entry. A widest text of 500.3 pixels gives 501 + 12 = 513 as the column's least
        // width; a narrower list scrolls sideways.
        connect(&entries, &EntryModel::modelReset, this, [this] {
            constexpr int margins = 12;
            const int width = widest_.Width(QFontMetricsF(font())) + margins;
            header()->setMinimumSectionSize(std::min(width, header()->maximumSectionSize()));
            setCurrentIndex(entries.index(0));
            scrollToTop();
            horizontalScrollBar()->setValue(0);
        });
        showNewEntries_.setSingleShot(true);
        connect(&showNewEntries_, &QTimer::timeout, &entries, &EntryModel::SortIn);
    }

    void Add(std::string text) {
        widest_.Consider(Displayable(text), QFontMetricsF(font()));
        entries.Add(std::move(text));
        // A running timer isn't restarted, so steady adding can't put the display off again and
        // again. A hidden list needs no timer, as showEvent sorts.
        if (isVisible() && !showNewEntries_.isActive()) {
            showNewEntries_.start(250);
        }
    }

    void Clear() {
        // Must come before the model's reset, whose handler reads the width.
        widest_ = {};
        entries.Clear();
    }

    // Up and down only: whoever has scrolled to the ends of the paths stays there.
    void scrollTo(const QModelIndex& index, ScrollHint hint) override {
        const int sideways = horizontalScrollBar()->value();
        QTreeView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(sideways);
    }

    EntryModel entries;
    std::size_t current = 0;

protected:
    void showEvent(QShowEvent* event) override {
        entries.SortIn();
        QTreeView::showEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QModelIndex index = indexAt(event->pos());
        if (event->button() == Qt::LeftButton && index.isValid()) {
            Toggle(index);
        }
    }

    // Qt sends the second press of a double click as this event, so two quick clicks toggle twice.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent*) override {}

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Space) {
            QTreeView::keyPressEvent(event);
        } else if (!event->isAutoRepeat() && currentIndex().isValid()) {
            Toggle(currentIndex());
        }
    }

private:
    void Toggle(const QModelIndex& index) {
        setCurrentIndex(index);
        const auto row = static_cast<std::size_t>(index.row());
        RaiseFromQt([&] { box_.SetSelected(row, !box_.Selected(row)); });
        emit entries.dataChanged(index, index);
    }

    ListBox& box_;
    EntryDelegate delegate_;
    WidestText widest_;
    QTimer showNewEntries_;
};

QWidget* ListBox::Create(QWidget* parent) {
    return new NativeList(*this, parent);
}

NativeList& ListBox::Native() const {
    return *static_cast<NativeList*>(Widget());
}

void ListBox::Add(std::string text) {
    Native().Add(std::move(text));
}

void ListBox::Clear() {
    Native().Clear();
}

std::size_t ListBox::Count() const {
    return Native().entries.Count();
}

const std::string& ListBox::Text(std::size_t index) const {
    return Native().entries.At(index).text;
}

bool ListBox::Selected(std::size_t index) const {
    return Native().entries.At(index).selected;
}

void ListBox::SetSelected(std::size_t index, bool selected) {
    NativeList& list = Native();
    if (std::exchange(list.entries.At(index).selected, selected) != selected) {
        // Set before OnClick is raised, so that a handler can ask CurrentEntry which entry
        // changed.
        list.current = index;
        list.viewport()->update();
        Raise(OnClick);
    }
}

std::size_t ListBox::CurrentEntry() const {
    return Native().current;
}

std::int64_t& ListBox::ItemData(std::size_t index) {
    return Native().entries.At(index).number;
}

} // namespace toolkit
