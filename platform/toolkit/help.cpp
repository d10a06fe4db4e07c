/*
 * Shows a Markdown help file in a window that is built at the first request and used again
 * afterwards. ShowHelp cuts the file's name from its path, ReadHelp fetches the text from there or
 * from the shipped files, and Open lays it out. A clicked link comes to Follow, which compares it
 * with the headings as AnchorOf names them and scrolls to the match.
 */
#include "platform/toolkit/help.h"

#include "platform/disk/files.h"
#include "platform/toolkit/message_box.h"
#include "platform/toolkit/native.h"
#include "platform/toolkit/native_window.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

namespace toolkit {
namespace {

// The name by which a link refers to a heading: "Drive letters" is "drive-letters".
QString AnchorOf(const QString& heading) {
    // Spaces become hyphens first, or the removal below would drop them: "What's new?" turns into
    // "what's-new?" and then "whats-new".
    QString anchor = heading.toLower().replace(' ', '-');
    return anchor.removeIf([](QChar c) { return !c.isLetterOrNumber() && c != '-' && c != '_'; });
}

std::optional<std::string> ReadHelp(const disk::Drives& drives, const std::string& path,
                                    const std::string& name) {
    try {
        return disk::File(drives, path).Content();
    } catch (const disk::Failure&) {
        // Only a disk::Failure leads on to the shipped file; an empty file counts as found.
        try {
            return disk::ReadShippedFile(name);
        } catch (const disk::Failure&) {
            return std::nullopt;
        }
    }
}

} // namespace

class HelpViewer : public QTextBrowser {
public:
    HelpViewer() {
        setFont(ToQt(Font{.points = 9.75F}));
        resize(560, 520);
        // Clicks then only emit anchorClicked, and Qt loads nothing by itself.
        setOpenLinks(false);
        setContextMenuPolicy(Qt::NoContextMenu);
        connect(this, &QTextBrowser::anchorClicked, this, &HelpViewer::Follow);
    }

    void Open(const std::string& text) {
        // Without HTML support, tags in the file are not interpreted as markup.
        document()->setMarkdown(
            ToQt(text), {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
        document()->setDocumentMargin(12);
        setWindowTitle(document()->firstBlock().text());
        // The margins belong to the blocks just created, so they have to be set again for each
        // text.
        SpaceOutBlocks();
        moveCursor(QTextCursor::Start);
        verticalScrollBar()->setValue(0);
        // Only the minimised state is removed; a maximised window stays maximised.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    }

    // Given nothing, Qt would go and read the picture's file itself.
    QVariant loadResource(int, const QUrl&) override {
        QPixmap blank(1, 1);
        blank.fill(Qt::transparent);
        return blank;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            close();
        } else {
            QTextBrowser::keyPressEvent(event);
        }
    }

private:
    void SpaceOutBlocks() {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            // Headings of level 2 and below get the wide gap; the title, at level 1, and plain
            // text, at level 0, get 6.
            format.setTopMargin(format.headingLevel() > 1 ? 18 : 6);
            format.setBottomMargin(6);
            // This replaces the whole format, so it is given an altered copy that keeps the
            // heading level Follow looks for.
            QTextCursor(block).setBlockFormat(format);
        }
    }

    void Follow(const QUrl& link) {
        if (!link.toString().startsWith('#')) {
            return;
        }
        // The first heading that matches wins; a link that matches none does nothing.
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() > 0 &&
                AnchorOf(block.text()) == link.fragment()) {
                // Tab goes on from here.
                setTextCursor(QTextCursor(block));
                const QRectF place = document()->documentLayout()->blockBoundingRect(block);
                // Set after the cursor, whose move may scroll too. A heading at 500 with a margin
                // of 12 gives 488, which leaves a little room above it.
                verticalScrollBar()->setValue(qRound(place.top() - document()->documentMargin()));
                return;
            }
        }
    }
};

CommonDialog::CommonDialog(Window& window, const disk::Drives& drives)
    : window_(window), drives_(drives) {}

// Defined here because deleting the viewer needs the complete HelpViewer, which the header only
// declares.
CommonDialog::~CommonDialog() = default;

void CommonDialog::ShowHelp() {
    // Without a backslash rfind gives npos, and npos + 1 is 0, so the whole text is the name.
    const std::string name = HelpFile.substr(HelpFile.rfind('\\') + 1);
    const auto text = ReadHelp(drives_, HelpFile, name);
    if (!text) {
        MessageBox("The help file " + name + " can't be found.", Style::Critical, "Help");
        return;
    }
    if (!viewer_) {
        viewer_ = std::make_unique<HelpViewer>();
        viewer_->setWindowIcon(window_.Native().windowIcon());
    }
    viewer_->Open(*text);
}

} // namespace toolkit
