/*
 * Gives assistive tools their view of the form's text boxes, its announcer and its window, through
 * a factory Qt consults for each object. Both kinds of box share AccessibleBox, which reports the
 * text, the selection and a read-only or editable state that follows the lock. The one-line box
 * also offers writing while unlocked, and the multi-line box reads through its QTextDocument and
 * answers boundary queries itself. Announcements go through a hidden, focusless Announcer child
 * whose accessible name is set to each message. A lock change is signalled by
 * notifyEditableChanged.
 */
#include "runtime/qt/accessibility.h"

#include "runtime/qt/platform_accessibility.h"
#include "runtime/qt/text_boxes.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>

#include <algorithm>

namespace runtime::qt {

namespace {

// Offsets from an assistive tool, kept within the text.
int clamped(int offset, int length)
{
    // An offset of -5 or 999 in a text of 10 characters becomes 0 or 10.
    return std::clamp(offset, 0, length);
}

// What both kinds of text box tell: the text, and a state that follows the
// lock. Qt's own interfaces call a locked box editable, and let any tool
// write into a read-only one.
template <class Box>
class AccessibleBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Both kinds of box take the EditableText role; the lock shows only in state() and in which
    // interfaces are handed out.
    explicit AccessibleBox(Box* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // widget() is the box the constructor was given, so the cast back to Box holds.
    Box* box() const { return static_cast<Box*>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        // The Value a tool reads is the whole text, through the kind's own text(start, end), so
        // for a multi-line box its line breaks are LF.
        return kind == QAccessible::Value ? text(0, characterCount()) : QAccessibleWidget::text(kind);
    }
    using QAccessibleTextInterface::text;

    void setText(QAccessible::Text kind, const QString& text) override
    {
        // A tool's write to the Value goes through the box's setText, and a read-only (locked) box
        // drops it without a word; other kinds, such as the name, go to QAccessibleWidget.
        if (kind != QAccessible::Value)
            QAccessibleWidget::setText(kind, text);
        else if (!box()->isReadOnly())
            box()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        // Exactly one of readOnly and editable is set, so a tool sees the one that matches the
        // lock.
        if (box()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Hands out the text interface this class implements; every other type is left to
        // QAccessibleWidget.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // There is only selection 0, so adding a selection replaces it.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // No formatting is reported: each offset's attribute run is the empty range at that offset.
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }
};

// A one-line box: it offers writing only while it is unlocked.
class AccessibleLineTextBox : public AccessibleBox<LineTextBox>, public QAccessibleEditableTextInterface {
public:
    using AccessibleBox::AccessibleBox;
    using AccessibleBox::text;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Checked on every query, so once the box is locked a tool finds nothing to write into.
        if (type == QAccessible::EditableTextInterface && !box()->isLocked())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return AccessibleBox::interface_cast(type);
    }

    // Text
    QString text(int start, int end) const override
    {
        const int length = characterCount();
        start = clamped(start, length);
        end = clamped(end, length);
        // Both ends are clamped, so (3, 99) on "abcde" gives "de", and a reversed range gives an
        // empty string.
        return start < end ? box()->text().mid(start, end - start) : QString();
    }
    int characterCount() const override { return int(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    // A QLineEdit has one selection or none.
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // QLineEdit::setSelection takes a start and a length, hence end - start.
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    QRect characterRect(int offset) const override
    {
        const QRect drawn = box()->characterRect(offset);
        // The box gives the rectangle in its own pixels; tools want the screen's, so the top left
        // is mapped and the size kept. An empty rectangle stays empty.
        return drawn.isEmpty() ? QRect() : QRect(box()->mapToGlobal(drawn.topLeft()), drawn.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The tool's point is on the screen; the box wants its own coordinates.
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        // The caret goes to the end, then to the start, so the box scrolls the end and then the
        // start into view and leaves the caret at the start.
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }

    // Editable text: only offered while the box is unlocked.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    // Deleting and inserting are both replacements, so the lock and the clamping are checked in
    // one place.
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        // Checked again here, since a tool can still hold this interface from before the box was
        // locked.
        if (box()->isLocked())
            return;
        const int length = characterCount();
        start = clamped(start, length);
        // The end is kept no less than the start: replaceText(5, 2, "x") on "abcdefg" inserts at 5
        // and gives "abcdexfg" without removing anything.
        end = std::max(start, clamped(end, length));
        // The new whole text is built from the current one and written in one setText.
        box()->setText(box()->text().replace(start, end - start, text));
    }
};

// A box of several lines, read through its document, as it wraps them.
// It offers no writing.
class AccessibleMultiLineTextBox : public AccessibleBox<MultiLineTextBox> {
public:
    using AccessibleBox::AccessibleBox;
    using AccessibleBox::text;

    QAccessible::State state() const override
    {
        QAccessible::State state = AccessibleBox::state();
        // Adds multiLine to the shared state, so a tool treats Enter and arrows as moving within
        // lines.
        state.multiLine = true;
        return state;
    }

    QString text(int start, int end) const override
    {
        // A reversed or empty range gives nothing; cursorAt clamps the start and the end is
        // clamped here.
        if (end <= start)
            return {};
        QTextCursor range = cursorAt(start);
        range.setPosition(clamped(end, characterCount()), QTextCursor::KeepAnchor);
        // QTextCursor gives U+2029 between paragraphs; it becomes LF, as the editor shows line
        // breaks.
        return range.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }
    // The document ends with a paragraph separator that is not text.
    int characterCount() const override { return box()->document()->characterCount() - 1; }
    int cursorPosition() const override { return box()->textCursor().position(); }
    // Goes through a clamped cursor, so a position out of range lands at 0 or at the end.
    void setCursorPosition(int position) override { box()->setTextCursor(cursorAt(position)); }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        const QTextCursor cursor = box()->textCursor();
        *start = *end = 0;
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = box()->textCursor();
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        QTextCursor range = cursorAt(start);
        // The anchor stays at the start, so an end before the start selects backwards.
        range.setPosition(clamped(end, characterCount()), QTextCursor::KeepAnchor);
        box()->setTextCursor(range);
    }
    QRect characterRect(int offset) const override
    {
        // The last valid offset is the last character; the place after it has no character to
        // measure.
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor at = cursorAt(offset);
        // cursorRect is in viewport pixels, hence viewport()->mapToGlobal below.
        const QRect before = box()->cursorRect(at);
        at.movePosition(QTextCursor::NextCharacter);
        const QRect after = box()->cursorRect(at);
        // The last character of a line: its width from the font.
        const int width = after.top() == before.top()
            ? after.left() - before.left()
            : box()->fontMetrics().horizontalAdvance(text(offset, offset + 1));
        // A width of at least 1 keeps the rectangle from being empty, as a character of no advance
        // or with its next caret place to its left would make it.
        const QRect drawn(before.left(), before.top(), std::max(width, 1), before.height());
        return QRect(box()->viewport()->mapToGlobal(drawn.topLeft()), drawn.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // cursorForPosition wants viewport coordinates, so the screen point is mapped through the
        // viewport.
        return box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position();
    }
    // Scrolls the start into view without moving the caret.
    void scrollToSubstring(int start, int) override
    {
        const QTextCursor at = cursorAt(start);
        const QRect shown = box()->cursorRect(at);
        // A start already wholly inside the viewport leaves the scroll where it is.
        if (shown.top() >= 0 && shown.bottom() <= box()->viewport()->height())
            return;
        const QTextLine line = at.block().layout()->lineForTextPosition(at.positionInBlock());
        // The scroll bar counts the lines as laid out, so the target is the block's first line
        // plus the wrapped line within it, or the block's first line where the layout gives none.
        box()->verticalScrollBar()->setValue(at.block().firstLineNumber() + (line.isValid() ? line.lineNumber() : 0));
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        offset = resolved(offset);
        // An offset outside the text answers with no unit and -1 for both bounds.
        return offset < 0 ? none(start, end) : unit(boundaries(offset, boundary), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        offset = resolved(offset);
        const int first = offset < 0 ? 0 : boundaries(offset, boundary).first;
        // The unit before is the one holding the character just before this unit's start; a unit
        // that starts at 0 has none.
        return first > 0 ? unit(boundaries(first - 1, boundary), start, end) : none(start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        offset = resolved(offset);
        if (offset < 0)
            return none(start, end);
        // The end of a unit can still belong to it (the end of a paragraph
        // does): the next unit starts there or further on.
        const int last = boundaries(offset, boundary).second;
        for (int probe = last; probe < characterCount(); ++probe) {
            const std::pair<int, int> next = boundaries(probe, boundary);
            // Skips empty units and any unit that begins before the current one ends.
            if (next.first >= last && next.second > next.first)
                return unit(next, start, end);
        }
        return none(start, end);
    }

private:
    QTextCursor cursorAt(int position) const
    {
        // A fresh cursor on the document, not the box's own, so reading text and probing
        // boundaries never move the caret or the selection.
        QTextCursor cursor(box()->document());
        cursor.setPosition(clamped(position, characterCount()));
        return cursor;
    }

    // Lines are the lines as wrapped on the screen, as Qt's own text widgets give them.
    std::pair<int, int> boundaries(int offset, QAccessible::TextBoundaryType boundary) const
    {
        // Gives the start and end of the unit (character, word, sentence, line, paragraph) around
        // the cursor.
        return QAccessible::qAccessibleTextBoundaryHelper(cursorAt(offset), boundary);
    }

    // -2 stands for the caret; -1 for an offset outside the text.
    int resolved(int offset) const
    {
        if (offset == -2)
            return cursorPosition();
        // The offset equal to the length is kept, as the place after the last character.
        return offset >= 0 && offset <= characterCount() ? offset : -1;
    }

    QString unit(std::pair<int, int> range, int* start, int* end) const
    {
        *start = range.first;
        *end = range.second;
        return text(range.first, range.second);
    }

    static QString none(int* start, int* end)
    {
        *start = *end = -1;
        return {};
    }
};

QAccessibleInterface* accessibleInterface(const QString& className, QObject* object)
{
    // Qt asks the factory for each object it needs an interface for; returning null for everything
    // else leaves those objects to Qt's own interfaces.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // className is the meta-object's name with its namespace, so the text must match the Q_OBJECT
    // classes exactly.
    if (className == QLatin1String("runtime::qt::LineTextBox"))
        return new AccessibleLineTextBox(static_cast<LineTextBox*>(widget));
    if (className == QLatin1String("runtime::qt::MultiLineTextBox"))
        return new AccessibleMultiLineTextBox(static_cast<MultiLineTextBox*>(widget));
    // The announcer is a Notification whose accessible name carries the announced text.
    if (className == QLatin1String("runtime::qt::Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // A form is a plain widget that is a window: a frame, named by its caption.
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // Must run before a tool first asks about these widgets, since Qt keeps the interface it makes
    // for an object.
    QAccessible::installFactory(accessibleInterface);
}

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    // Given a name, so it can be told apart among the window's children.
    setObjectName(QStringLiteral("announcer"));
    // A child of no size that takes no focus and lets the mouse through: it shows nothing and
    // takes no input, yet is there for tools.
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// A screen reader on Linux speaks a notification when it is shown: hiding
// and showing it again makes each announcement a new one. Readers that wait
// for an event of their platform's own get that too.
void Announcer::say(const QString& text)
{
    hide();
    // The name is set while the widget is hidden, so the show that follows already carries the new
    // text.
    setAccessibleName(text);
    show();
    platform::notify(*window(), text);
}

void announce(QWidget& window, const QString& text)
{
    // With no tool listening, nothing is made or changed; the announcer is created at the first
    // announcement that reaches one.
    if (!QAccessible::isActive())
        return;
    // Only a direct child of the window is looked for and reused, so each window keeps a single
    // announcer.
    auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(&window);
    announcer->say(text);
}

void notifyEditableChanged(QWidget& box)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    // Both flags are named as changed, since a lock change turns readOnly on and editable off, or
    // the other way round (see state()).
    changed.readOnly = true;
    changed.editable = true;
    QAccessibleStateChangeEvent event(&box, changed);
    QAccessible::updateAccessibility(&event);
    platform::sendEditableChanged(QAccessible::queryAccessibleInterface(&box));
}

} // namespace runtime::qt
