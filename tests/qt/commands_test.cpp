// "Въведи" solves and locks the coefficient boxes; "Чисти" empties all three
// boxes and unlocks them.
#include "form_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QTest>

#include <functional>

namespace {

// The result for the form's starting coefficients 6 and 16, each line ended by CR LF: X = 8 and Y
// = 2 have difference 6 and product 16.
const QString defaultResult = QStringLiteral(
    "Дискриминанта: 100\r\nКорените на системата са:\r\nX = 8\r\nY = 2\r\n");

// What the user sees of the form's state.
struct State {
    // a and b are the texts of coefficient boxes 0 and 1; output is the output box's stored text
    // with CR LF kept.
    QString a, b, output;
    // Lock flags of boxes 0 and 1.
    bool locked0, locked1;

    // Takes a snapshot through FormDriver's accessors so that tests can compare before and after
    // with one check.
    static State of(const FormDriver& driver)
    {
        return {driver.coefficient(0).text(), driver.coefficient(1).text(), driver.outputText(),
                driver.coefficient(0).isLocked(), driver.coefficient(1).isLocked()};
    }
    // The defaulted comparison covers all five fields, so a change to either box's text or lock,
    // or to the output, fails the comparison.
    bool operator==(const State&) const = default;
};

using Edit = std::function<void(FormDriver&, int box)>;
using Typing = std::function<void(FormDriver&, int box, const QString& text)>;

} // namespace

// Registers the std::function types so QTest data columns can hold them, letting one test body run
// every kind of edit or typing.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Typing)

class CommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Clicking button 0 with the starting values must give defaultResult, lock both boxes and open
    // no error report.
    void solveLocksBothBoxes()
    {
        FormDriver driver;
        driver.click(0);
        QCOMPARE(driver.outputText(), defaultResult);
        QVERIFY(driver.coefficient(0).isLocked());
        QVERIFY(driver.coefficient(1).isLocked());
        QCOMPARE(driver.closeErrorReports(), QStringList());
    }

    void lockedBoxRefusesEveryEdit_data()
    {
        // Each row is one edit. lockedBoxRefusesEveryEdit applies it to each locked box in turn,
        // and none may change text, lock or output.
        QTest::addColumn<Edit>("edit");
        QTest::newRow("typing") << Edit([](FormDriver& d, int box) {
            QTest::keyClicks(&d.coefficient(box), QStringLiteral("123"));
        });
        QTest::newRow("Ctrl+V") << Edit([](FormDriver& d, int box) { d.paste(box, QStringLiteral("42")); });
        QTest::newRow("Backspace") << Edit([](FormDriver& d, int box) {
            // The cursor goes to the end so that Backspace has a character to remove.
            d.coefficient(box).end(false);
            QTest::keyClick(&d.coefficient(box), Qt::Key_Backspace);
        });
        QTest::newRow("Delete") << Edit([](FormDriver& d, int box) {
            // Home puts the cursor before the first character, so Delete has one to remove.
            d.coefficient(box).home(false);
            QTest::keyClick(&d.coefficient(box), Qt::Key_Delete);
        });
        QTest::newRow("Ctrl+X") << Edit([](FormDriver& d, int box) {
            // Ctrl+A selects everything first, so Ctrl+X would cut the whole text.
            QTest::keyClick(&d.coefficient(box), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&d.coefficient(box), Qt::Key_X, Qt::ControlModifier);
        });
        QTest::newRow("Ctrl+Z") << Edit([](FormDriver& d, int box) {
            // Box 0 was typed into before the solve, so an undo there could otherwise bring back
            // its earlier text.
            QTest::keyClick(&d.coefficient(box), Qt::Key_Z, Qt::ControlModifier);
        });
        // What an on-screen keyboard sends, in a browser on a phone.
        QTest::newRow("input method") << Edit([](FormDriver& d, int box) {
            // A preedit string first, then a commit of different text; neither may reach the
            // locked box.
            QInputMethodEvent composing(QStringLiteral("7"), {});
            QApplication::sendEvent(&d.coefficient(box), &composing);
            QInputMethodEvent committed;
            committed.setCommitString(QStringLiteral("9"));
            QApplication::sendEvent(&d.coefficient(box), &committed);
        });
    }

    void lockedBoxRefusesEveryEdit()
    {
        QFETCH(Edit, edit);
        FormDriver driver;
        // -6 differs from the starting 6, so an edit that put the default back would show.
        driver.type(0, QStringLiteral("-6"));
        driver.click(0);
        // Taken after the solve, so it holds the locked boxes and the result that every edit must
        // leave alone.
        const State solved = State::of(driver);
        for (int box : {0, 1}) {
            driver.coefficient(box).setFocus();
            edit(driver, box);
        }
        QCOMPARE(State::of(driver), solved);
        // State alone would also match if the solve itself had replaced the typed -6, so the text
        // is checked separately.
        QCOMPARE(driver.coefficient(0).text(), QStringLiteral("-6"));
    }

    void lockedBoxCanStillBeCopied()
    {
        FormDriver driver;
        driver.click(0);
        // Locking must not block selection and Ctrl+C: box 1 still holds the starting 16 after the
        // solve.
        QTest::keyClick(&driver.coefficient(1), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&driver.coefficient(1), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("16"));
    }

    void clearEmptiesAllThreeAndUnlocks_data()
    {
        // Runs the clear both on the starting form and on a solved, locked one.
        QTest::addColumn<bool>("solveFirst");
        QTest::newRow("at start") << false;
        QTest::newRow("after a solve") << true;
    }

    void clearEmptiesAllThreeAndUnlocks()
    {
        QFETCH(bool, solveFirst);
        FormDriver driver;
        if (solveFirst)
            driver.click(0);
        driver.click(1);
        // Empty texts and unlocked boxes; the output is emptied too, not reset to its starting
        // text.
        const State cleared{QString(), QString(), QString(), false, false};
        QCOMPARE(State::of(driver), cleared);
        // toPlainText is what the box displays, and it is checked besides the stored text.
        QCOMPARE(driver.output().toPlainText(), QString());
        // A second clear on a form that is already cleared must change nothing.
        driver.click(1);
        QCOMPARE(State::of(driver), cleared);
    }

    void solveTwiceIsSolveOnce()
    {
        FormDriver driver;
        driver.click(0);
        const State once = State::of(driver);
        // A second solve with the boxes locked must replace the result rather than append to it,
        // and it must keep the locks.
        driver.click(0);
        QCOMPARE(State::of(driver), once);
    }

    // Typed as keys, or as an input method (an on-screen keyboard, one that
    // composes) gives its text.
    void clearThenTypeThenSolve_data()
    {
        QTest::addColumn<Typing>("typing");
        QTest::newRow("keys") << Typing([](FormDriver& d, int box, const QString& text) { d.type(box, text); });
        QTest::newRow("input method") << Typing([](FormDriver& d, int box, const QString& text) {
            d.coefficient(box).setFocus();
            QInputMethodEvent composing(text, {});
            QApplication::sendEvent(&d.coefficient(box), &composing);
            QInputMethodEvent committed;
            committed.setCommitString(text);
            QApplication::sendEvent(&d.coefficient(box), &committed);
        });
    }

    void clearThenTypeThenSolve()
    {
        QFETCH(Typing, typing);
        FormDriver driver;
        driver.click(0);
        // Solve, then clear, so the typing goes into boxes that were locked a moment before.
        driver.click(1);
        typing(driver, 0, QStringLiteral("1"));
        typing(driver, 1, QStringLiteral("-1"));
        QCOMPARE(driver.coefficient(0).text(), QStringLiteral("1"));
        QCOMPARE(driver.coefficient(1).text(), QStringLiteral("-1"));
        driver.click(0);
        // 1 and -1 give D = 1·1 + 4·(-1) = -3, which is below zero, so the output is the complex
        // message.
        QCOMPARE(driver.outputText(),
                 QStringLiteral("Дискриминанта: -3\r\nКорените на системата са комплексни!\r\n"));
        QVERIFY(driver.coefficient(0).isLocked());
    }

    void clearDoesNotBringBackTheDefaults()
    {
        FormDriver driver;
        driver.click(1);
        // After the clear both boxes are empty and are read as 0. That gives D = 0 and X = Y = 0,
        // not the 6 and 16 the form starts with.
        driver.click(0);
        QCOMPARE(driver.coefficient(0).text(), QString());
        QCOMPARE(driver.coefficient(1).text(), QString());
        QCOMPARE(driver.outputText(),
                 QStringLiteral("Дискриминанта: 0\r\nКорените на системата са:\r\nX = 0\r\nY = 0\r\n"));
    }

    void otherIndicesDoNothing_data()
    {
        QTest::addColumn<int>("index");
        // The two ends of the 16-bit signed range and the values just outside 0 and 1.
        for (int index : {-32768, -1, 2, 32767})
            QTest::newRow(qPrintable(QString::number(index))) << index;
    }

    void otherIndicesDoNothing()
    {
        QFETCH(int, index);
        FormDriver driver;
        const State before = State::of(driver);
        // Calls the handler directly, because only two buttons can be clicked. Every index here
        // fits std::int16_t, so the cast keeps the value.
        driver.form().code().Command1_Click(static_cast<std::int16_t>(index));
        QCOMPARE(State::of(driver), before);
    }

    void overflowReportedOnceThenTheNextClickWorks()
    {
        FormDriver driver;
        // 1e200 squared is far past a double's range, so this solve overflows.
        driver.type(0, QStringLiteral("1e200"));
        driver.click(0);
        QCOMPARE(driver.closeErrorReports(),
                 QStringList{QStringLiteral("Грешка при изпълнение '6':\n\nПрепълване")});
        // After the report the boxes stay unlocked and keep their text, and the output still holds
        // the form's starting text.
        QVERIFY(!driver.coefficient(0).isLocked());
        QVERIFY(!driver.coefficient(1).isLocked());
        QCOMPARE(driver.coefficient(0).text(), QStringLiteral("1e200"));
        QVERIFY(driver.outputText().startsWith(QStringLiteral("Да се реализира")));

        // With box 1 still at 16, typing 6 gives the starting result, which shows that the failed
        // click left nothing behind.
        driver.type(0, QStringLiteral("6"));
        driver.click(0);
        QCOMPARE(driver.closeErrorReports(), QStringList());
        QCOMPARE(driver.outputText(), defaultResult);
        QVERIFY(driver.coefficient(0).isLocked());
    }

    void reportIsModalOverTheWindow()
    {
        FormDriver driver;
        driver.type(1, QStringLiteral("1e400"));
        driver.click(0);
        QWidget* report = QApplication::activeModalWidget();
        QVERIFY(report);
        // The report must be modal and parented to the form.
        QCOMPARE(report->parentWidget(), &driver.form());
        // While it is open the window takes no clicks.
        driver.click(1);
        QCOMPARE(driver.coefficient(1).text(), QStringLiteral("1e400"));
        QCOMPARE(driver.closeErrorReports().size(), 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A closed report is gone: no hidden window stays behind for each error.
    void closedReportsAreGone()
    {
        FormDriver driver;
        // Counted once the form is shown, so only windows that the error reports leave behind
        // would change the count.
        const qsizetype windows = QApplication::topLevelWidgets().size();
        for (int error = 0; error < 3; ++error) {
            driver.type(1, QStringLiteral("1e400"));
            driver.click(0);
            QCOMPARE(driver.closeErrorReports().size(), 1);
        }
        // closeErrorReports flushes deferred deletions, so a report deleted on close is already
        // gone from the form's children here.
        QCOMPARE(driver.form().findChildren<QMessageBox*>().size(), 0);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }
};

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
