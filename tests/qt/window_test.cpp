// The window as the user sees it: geometry, colours as drawn, fonts,
// focus order, keys, the output box's scrolling and wrapping.
#include "form_driver.h"

#include "runtime/qt/icons.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Looks a control up by object name. qFatal aborts the whole run instead of returning null, so
// callers can take a reference.
QWidget& child(const FormDriver& driver, const QString& name)
{
    auto* widget = driver.form().findChild<QWidget*>(name);
    if (!widget)
        qFatal("the form has no %s", qPrintable(name));
    return *widget;
}

// Twips at 96 dots per inch: 15 to the pixel.
QRect twips(int left, int top, int width, int height)
{
    // Integer division truncates. For example, twips(960, 0, 4575, 375) gives (64, 0, 305, 25),
    // and 1815 / 15 gives 121.
    return {left / 15, top / 15, width / 15, height / 15};
}

int distance(const QColor& a, const QColor& b)
{
    // Manhattan distance over red, green and blue, ignoring alpha; it ranges from 0 to 765.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The columns of a widget's area in the grabbed window that hold text: black
// ink, nearer to black than to the background.
std::pair<int, int> inkColumns(const QImage& image, const QRect& area, const QColor& background)
{
    // first starts at the right edge and last at the left, so an area with no ink gives first >
    // last, which the caller rejects.
    const QColor ink(Qt::black);
    int first = area.right(), last = area.left();
    // Stays 3 pixels inside every edge, so frames and borders are never taken for ink.
    for (int y = area.top() + 3; y < area.bottom() - 2; ++y) {
        for (int x = area.left() + 3; x < area.right() - 2; ++x) {
            // Against white, whose distance from black is 765, a pixel is ink when 2·d < 765, that
            // is within 382 of black.
            if (2 * distance(image.pixelColor(x, y), ink) < distance(background, ink)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void geometryOfEveryControl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        // Each row pairs a control's object name with its rectangle in twips, converted to pixels.
        QTest::newRow("Label1 0") << "Label1_0" << twips(960, 0, 4575, 375);
        QTest::newRow("Label1 1") << "Label1_1" << twips(120, 600, 1215, 375);
        QTest::newRow("Label1 2") << "Label1_2" << twips(120, 1200, 1215, 375);
        QTest::newRow("Text2 0") << "Text2_0" << twips(1320, 600, 2055, 405);
        QTest::newRow("Text2 1") << "Text2_1" << twips(1320, 1200, 2055, 405);
        QTest::newRow("Command1 0") << "Command1_0" << twips(4080, 600, 2175, 375);
        QTest::newRow("Command1 1") << "Command1_1" << twips(4080, 1200, 2175, 375);
        QTest::newRow("Text1 0") << "Text1_0" << twips(120, 2160, 6735, 1815);
        QTest::newRow("Text1 1") << "Text1_1" << twips(600, 2640, 6735, 1815);
    }

    void geometryOfEveryControl()
    {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        FormDriver driver;
        // geometry() is relative to the form, so these are positions inside the window.
        QCOMPARE(child(driver, name).geometry(), expected);
    }

    void fixedWindowWithCloseButtonOnly()
    {
        FormDriver driver;
        QWidget& form = driver.form();
        QCOMPARE(form.size(), QSize(461, 275));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.windowTitle(), QStringLiteral("sistema.example.org Математика - линейна система"));
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        form.resize(800, 600);
        QCOMPARE(form.size(), QSize(461, 275));
    }

    void opensCentredOnTheScreen()
    {
        FormDriver driver;
        const QRect screen = driver.form().screen()->availableGeometry();
        // The form is 461 pixels wide, an odd number, so its centre cannot sit exactly on an
        // even-width screen's centre; up to 2 pixels in total are allowed.
        const QPoint offset = driver.form().geometry().center() - screen.center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    void iconIs32PixelsIn256Colours()
    {
        FormDriver driver;
        QVERIFY(!driver.form().windowIcon().isNull());
        QCOMPARE(driver.form().windowIcon().actualSize(QSize(32, 32)), QSize(32, 32));
        const QImage picture(QStringLiteral(":/icons/32/window.png"));
        QCOMPARE(picture.size(), QSize(32, 32));
        // Loading the PNG as Format_Indexed8 means the file holds a palette image, which Qt limits
        // to 256 colours.
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        QVERIFY(picture.colorCount() <= 256);
    }

    void iconHasEverySize()
    {
        FormDriver driver;
        const QIcon icon = driver.form().windowIcon();
        // Converts each file picture to premultiplied ARGB32, so both sides of every comparison
        // share one format.
        const auto picture = [](int side) {
            return QImage(QStringLiteral(":/icons/%1/window.png").arg(side)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        for (int side : {16, 32, 48, 64, 128, 256}) {
            // At ratio 1, each listed size must come back pixel for pixel as its own file,
            // unscaled.
            const QImage drawn = icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(drawn, picture(side));
        }
        // A 2x screen asks for twice the pixels, and gets a picture of its own.
        for (int side : {16, 32, 64, 128}) {
            QPixmap dense = icon.pixmap(QSize(side, side), 2.0);
            QCOMPARE(dense.size(), QSize(side, side) * 2);
            // Resets the ratio to 1, as the file picture has, before the pixels are compared.
            dense.setDevicePixelRatio(1);
            QCOMPARE(dense.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), picture(side * 2));
        }
        // Between sizes, the next larger picture scaled down; never larger than asked for.
        QCOMPARE(icon.pixmap(QSize(24, 24), 1.0).size(), QSize(24, 24));
        // A 512 request gets the largest picture, 256, not an enlarged one.
        QCOMPARE(icon.pixmap(QSize(512, 512), 1.0).size(), QSize(256, 256));
        QCOMPARE(icon.actualSize(QSize(512, 512)), QSize(256, 256));
    }

    void iconDecodesOnlyTheSizesAskedFor()
    {
        // The temporary directory and anything left in it are removed when dir goes out of scope.
        QTemporaryDir dir;
        for (int side : {16, 32, 256}) {
            const QString file = dir.filePath(QStringLiteral("%1.png").arg(side));
            QVERIFY(QFile::copy(QStringLiteral(":/icons/%1/window.png").arg(side), file));
            // Copied read-only from the resources, which Windows would not let us remove.
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        }
        // The pattern's %1 is filled with each listed side, naming the three files copied above.
        const QIcon icon = runtime::qt::iconFromFiles(dir.filePath(QStringLiteral("%1.png")), {16, 32, 256});
        QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
        // Files nobody asked for were never read: gone now, they give nothing.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("16.png"))));
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("32.png"))));
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("256.png"))));
        QVERIFY(icon.pixmap(QSize(16, 16), 1.0).isNull());
        QVERIFY(icon.pixmap(QSize(256, 256), 1.0).isNull());
        QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
    }

    void coloursAsDrawn_data()
    {
        QTest::addColumn<QString>("style");
        // One row per installed style; the set differs from platform to platform.
        for (const QString& style : QStyleFactory::keys())
            QTest::newRow(qPrintable(style)) << style;
    }

    void coloursAsDrawn()
    {
        QFETCH(QString, style);
        // The style is application-wide, so every form built after this uses it.
        QApplication::setStyle(style);
        FormDriver driver;
        const QImage image = driver.form().grab().toImage();
        const QColor window(192, 192, 255), label(255, 192, 128), green(128, 255, 128), red(255, 0, 0);
        // Points clear of text and borders.
        QCOMPARE(image.pixelColor(QPoint{2, 2}), window);
        QCOMPARE(image.pixelColor(QPoint{230, 125}), window);
        QCOMPARE(image.pixelColor(QPoint{458, 272}), window);
        for (const char* name : {"Label1_0", "Label1_1", "Label1_2"}) {
            const QRect r = child(driver, QLatin1String(name)).geometry();
            // The bottom-left corner, just inside the label, where the caption's text does not
            // reach.
            QCOMPARE(image.pixelColor(QPoint{r.left() + 2, r.bottom() - 1}), label);
        }
        const QRect solve = child(driver, QStringLiteral("Command1_0")).geometry();
        const QRect clear = child(driver, QStringLiteral("Command1_1")).geometry();
        // Eight pixels in from the left edge at mid-height: past the frame and short of the
        // centred caption.
        QCOMPARE(image.pixelColor(QPoint{solve.left() + 8, solve.center().y()}), green);
        QCOMPARE(image.pixelColor(QPoint{clear.left() + 8, clear.center().y()}), red);
        // Puts back Fusion for the slots that run afterwards.
        QApplication::setStyle(QStringLiteral("Fusion"));
    }

    void coloursHoldWhenTheWindowIsInactive()
    {
        FormDriver driver;
        // Another top-level window takes activation, so the form is drawn with its inactive
        // palette, which must keep the same colours.
        QWidget other;
        other.show();
        makeActive(other);
        QVERIFY(!driver.form().isActiveWindow());
        const QImage image = driver.form().grab().toImage();
        QCOMPARE(image.pixelColor(QPoint{2, 2}), QColor(192, 192, 255));
        const QRect title = child(driver, QStringLiteral("Label1_0")).geometry();
        QCOMPARE(image.pixelColor(QPoint{title.left() + 2, title.bottom() - 1}), QColor(255, 192, 128));
        const QRect solve = child(driver, QStringLiteral("Command1_0")).geometry();
        QCOMPARE(image.pixelColor(QPoint{solve.left() + 8, solve.center().y()}), QColor(128, 255, 128));
    }

    void errorReportIsTitledWithTheCaption()
    {
        FormDriver driver;
        QMessageBox* report = driver.openErrorReport();
        QVERIFY(report);
        QCOMPARE(report->windowTitle(), QStringLiteral("sistema.example.org Математика - линейна система"));
        QCOMPARE(driver.closeErrorReports().size(), 1);
    }

    void qtTextsAreBulgarian()
    {
        FormDriver driver;
        std::unique_ptr<QMenu> menu(driver.coefficient(0).createStandardContextMenu());
        QStringList items;
        // Keeps only the text before a tab, dropping shortcut text; separators have empty text and
        // give the QString() entries below.
        for (const QAction* action : menu->actions())
            items << action->text().section(u'\t', 0, 0);
        // Qt's own menu and button texts must come out in Bulgarian, so a Qt translation has to be
        // installed.
        QCOMPARE(items, (QStringList{QStringLiteral("&Отмяна"), QStringLiteral("По&втаряне"), QString(),
                                     QStringLiteral("&Изрязване"), QStringLiteral("&Копиране"),
                                     QStringLiteral("&Поставяне"), QStringLiteral("Изтриване"), QString(),
                                     QStringLiteral("Избиране на всичко")}));
        QMessageBox* report = driver.openErrorReport();
        QVERIFY(report);
        // The report must offer one button only.
        QCOMPARE(report->buttons().size(), 1);
        QCOMPARE(report->buttons().first()->text(), QStringLiteral("Добре"));
        QCOMPARE(driver.closeErrorReports().size(), 1);
    }

    void errorReportKeepsThePlatformColours()
    {
        FormDriver driver;
        QMessageBox* report = driver.openErrorReport();
        QVERIFY(report);
        const QImage image = report->grab().toImage();
        // Counts pixels that exactly match the form's label and window colours; any match means
        // the form's palette reached the message box.
        for (const QColor formColour : {QColor(255, 192, 128), QColor(192, 192, 255)}) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y) == formColour;
            QCOMPARE(count, 0);
        }
        QCOMPARE(driver.closeErrorReports().size(), 1);
    }

    void timesNewRoman12Point()
    {
        FormDriver driver;
        const QStringList timesFaces = {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                                        QStringLiteral("Tinos")};
        // Matches every object name ending in an underscore and one digit. QFontInfo reports the
        // face actually resolved, so a metric-compatible substitute passes.
        for (QWidget* widget : driver.form().findChildren<QWidget*>(QRegularExpression(QStringLiteral("_\\d$")))) {
            const QFontInfo font(widget->font());
            QVERIFY2(timesFaces.contains(font.family()), qPrintable(widget->objectName() + u' ' + font.family()));
            QCOMPARE(font.pointSize(), 12);
            QCOMPARE(font.weight(), int(QFont::Normal));
            QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
        }
    }

    void captionsFitTheirControls()
    {
        FormDriver driver;
        for (const char* name : {"Label1_0", "Label1_1", "Label1_2", "Command1_0", "Command1_1"}) {
            QWidget& widget = child(driver, QLatin1String(name));
            const QString text = widget.property("text").toString();
            const QFontMetrics metrics(widget.font());
            // Leaves 4 pixels for the control's frame in each direction.
            QVERIFY2(metrics.horizontalAdvance(text) <= widget.width() - 4, name);
            QVERIFY2(metrics.height() <= widget.height() - 4, name);
        }
    }

    void textCentredWhereAsked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("background");
        QTest::newRow("title") << "Label1_0" << QColor(255, 192, 128);
        QTest::newRow("caption a") << "Label1_1" << QColor(255, 192, 128);
        QTest::newRow("caption b") << "Label1_2" << QColor(255, 192, 128);
        QTest::newRow("box a") << "Text2_0" << QColor(Qt::white);
        QTest::newRow("box b") << "Text2_1" << QColor(Qt::white);
        QTest::newRow("solve") << "Command1_0" << QColor(128, 255, 128);
        QTest::newRow("clear") << "Command1_1" << QColor(255, 0, 0);
    }

    void textCentredWhereAsked()
    {
        QFETCH(QString, name);
        QFETCH(QColor, background);
        FormDriver driver;
        // Without this, a text cursor drawn in a box would count as ink and shift the margins.
        driver.form().setFocus(); // no text cursor in the boxes
        const QImage image = driver.form().grab().toImage();
        const QRect area = child(driver, name).geometry();
        // The margins run from each edge to the outermost ink column; they may differ by up to 10
        // pixels.
        const auto [first, last] = inkColumns(image, area, background);
        QVERIFY2(first < last, "no text drawn");
        const int leftMargin = first - area.left(), rightMargin = area.right() - last;
        // A caption's trailing blank counts in its width, and centres it a little to the left.
        QVERIFY2(std::abs(leftMargin - rightMargin) <= 10,
                 qPrintable(QStringLiteral("margins %1 and %2").arg(leftMargin).arg(rightMargin)));
    }

    void focusStartsOnTheOutputBox()
    {
        FormDriver driver;
        QCOMPARE(QApplication::focusWidget(), &child(driver, QStringLiteral("Text1_0")));
    }

    void tabOrder()
    {
        FormDriver driver;
        const QStringList order = {QStringLiteral("Text2_0"), QStringLiteral("Text2_1"), QStringLiteral("Command1_0"),
                                   QStringLiteral("Command1_1"), QStringLiteral("Text1_0")};
        for (const QString& next : order) {
            // Focus starts on Text1_0, so the first Tab wraps around to Text2_0, and the order
            // then loops back to Text1_0.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
        // Starts one before the end, because the loop above leaves the focus on Text1_0; Backtab
        // then visits Command1_1, Command1_0, Text2_1 and Text2_0.
        for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), *it);
        }
    }

    void labelsAndTheHiddenBoxTakeNoFocus()
    {
        FormDriver driver;
        for (const char* name : {"Label1_0", "Label1_1", "Label1_2"})
            QCOMPARE(child(driver, QLatin1String(name)).focusPolicy(), Qt::NoFocus);
        QWidget& hidden = child(driver, QStringLiteral("Text1_1"));
        // A hidden widget cannot take focus, so this request must not succeed.
        hidden.setFocus();
        QVERIFY(!hidden.hasFocus());
    }

    void enterAndEscapePressNoButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    // In a coefficient box, Enter and Escape must trigger no default or cancel button: the output
    // stays the same and nothing gets locked.
    void enterAndEscapePressNoButton()
    {
        QFETCH(int, key);
        FormDriver driver;
        const QString before = driver.outputText();
        for (int box : {0, 1}) {
            driver.coefficient(box).setFocus();
            // The data column holds an int, so it is cast back to Qt::Key here.
            QTest::keyClick(&driver.coefficient(box), Qt::Key(key));
        }
        QCOMPARE(driver.outputText(), before);
        QCOMPARE(driver.coefficient(0).text(), QStringLiteral("6"));
        QVERIFY(!driver.coefficient(0).isLocked());
    }

    void focusedButtonShowsItsFocusMark()
    {
        FormDriver driver;
        QPushButton& solve = driver.button(0);
        const QImage unfocused = solve.grab().toImage();
        solve.setFocus();
        QVERIFY(solve.hasFocus());
        const QImage focused = solve.grab().toImage();
        QVERIFY(focused != unfocused);
        // The mark is dotted and dark on the green, clear of the caption: down the left side.
        int dark = 0;
        // Looks at column 4, inside the button's edge, from 6 pixels below the top to 6 above the
        // bottom; at least three dark pixels must be found there.
        for (int y = 6; y < solve.height() - 6; ++y)
            dark += focused.pixelColor(4, y).lightness() < 100;
        QVERIFY2(dark >= 3, qPrintable(QString::number(dark)));
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        FormDriver driver;
        driver.button(0).setFocus();
        // Keypad Enter is sent with KeypadModifier, as a real keypad would send it.
        QTest::keyClick(&driver.button(0), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY(driver.outputText().startsWith(QStringLiteral("Дискриминанта: 100\r\n")));
        QVERIFY(driver.coefficient(0).isLocked());
        // Pressing the button must not move the focus off it.
        QCOMPARE(QApplication::focusWidget(), &driver.button(0));
        driver.button(1).setFocus();
        QTest::keyClick(&driver.button(1), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(driver.outputText(), QString());
        QVERIFY(!driver.coefficient(0).isLocked());
        // With Ctrl or Shift held it is not a press.
        driver.button(0).setFocus();
        // After the clear above the output is empty, so any text here would mean Ctrl+Enter
        // solved.
        QTest::keyClick(&driver.button(0), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(driver.outputText(), QString());
    }

    void spacePressesTheFocusedButton()
    {
        FormDriver driver;
        driver.button(0).setFocus();
        QTest::keyClick(&driver.button(0), Qt::Key_Space);
        QVERIFY(driver.outputText().startsWith(QStringLiteral("Дискриминанта: 100\r\n")));
        driver.button(1).setFocus();
        QTest::keyClick(&driver.button(1), Qt::Key_Space);
        QCOMPARE(driver.outputText(), QString());
    }

    void taskStatementNeedsTheScrollBar()
    {
        FormDriver driver;
        QScrollBar* bar = driver.output().verticalScrollBar();
        // The seven-line statement is taller than the 121-pixel box, so a vertical scroll bar must
        // appear.
        QVERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
        // Ctrl+End moves to the end of the text, which must scroll the bar away from 0.
        QTest::keyClick(&driver.output(), Qt::Key_End, Qt::ControlModifier);
        QVERIFY(bar->value() > 0);
        QVERIFY(!driver.output().horizontalScrollBar()->isVisible());
    }

    void longLinesWrap()
    {
        FormDriver driver;
        // 200 digits with no space between them form one word far wider than the box, so wrapping
        // must break inside the word.
        driver.output().setText(QString(200, u'7') + QStringLiteral("\r\n"));
        // Lets the text lay out before the line count is read.
        QApplication::processEvents();
        const QTextBlock first = driver.output().document()->firstBlock();
        QVERIFY(first.layout()->lineCount() > 1);
        QCOMPARE(driver.output().horizontalScrollBar()->maximum(), 0);
    }

    void outputBoxIsReadOnlyButCopies()
    {
        FormDriver driver;
        driver.click(0);
        runtime::qt::MultiLineTextBox& output = driver.output();
        output.setFocus();
        const QString before = driver.outputText();
        // Typing, Backspace, Ctrl+V and an input method commit must all leave the text as it was.
        QTest::keyClicks(&output, QStringLiteral("abc"));
        QTest::keyClick(&output, Qt::Key_Backspace);
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClick(&output, Qt::Key_V, Qt::ControlModifier);
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("9"));
        // The commit is sent to both the viewport and the box, so neither path can slip text in.
        QApplication::sendEvent(output.viewport(), &committed);
        QApplication::sendEvent(&output, &committed);
        QCOMPARE(driver.outputText(), before);

        // Read-only still allows Ctrl+A and Ctrl+C: the clipboard must receive the whole plain
        // text.
        QTest::keyClick(&output, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&output, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), output.toPlainText());
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("X = 8")));
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("box a") << "Text2_0" << "коефициент a, разликата X минус Y";
        QTest::newRow("box b") << "Text2_1" << "коефициент b, произведението X по Y";
        QTest::newRow("output") << "Text1_0" << "Резултат";
        QTest::newRow("solve") << "Command1_0" << "Въведи";
        QTest::newRow("clear") << "Command1_1" << "Чисти";
        QTest::newRow("title") << "Label1_0" << "Математика - система от 2 уравнения";
    }

    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        FormDriver driver;
        // Null when no accessible interface exists for the widget; QVERIFY stops the slot before
        // any use.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&child(driver, name));
        QVERIFY(accessible);
        // Trimmed, so the blank at the end of a caption does not change the name compared.
        QCOMPARE(accessible->text(QAccessible::Name).trimmed(), spoken);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
