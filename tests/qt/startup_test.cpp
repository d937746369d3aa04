// The form right after start: default coefficients, the task statement and
// the hidden saying, every CR LF in its place.
#include "form_driver.h"

#include "runtime/qt/startup.h"

#include <QTest>

#include <memory>

namespace {

const QString taskStatement = QStringLiteral(
    "Да се реализира проект представящ междупредметни връзки на Математика и Информатика.\r\n"
    "Тема на проекта: Математика - система от 2 уравнения.\r\n"
    "Потребителят въвежда в текстови полета стойността за следните две уравнения с две неизвестни:\r\n"
    "x - y\r\n"
    "x*y\r\n"
    "Проектът изчислява и извежда стойностите на двете неизвестни, ако са рационални числа.\r\n"
    "Пример: x - y = 6; x*y = 16 Изход: x = 8, y = 2\r\n");

// Three lines, each with a blank before its CR LF, 118 UTF-16 units long; the form keeps this text
// in a control that is never shown.
const QString saying = QStringLiteral(
    "Неприятното в това да си първият, направил нещо по \r\n"
    "правилния начин, е, че никой не оценява колко трудно е \r\n"
    "било. \r\n");

// Moves the focus to `target` when the window it watches is shown, as Qt in
// a browser does, activating the window before its controls can take it.
} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The defaults 6 and 16 are the example's x - y = 6 and x*y = 16. After typing, each box must
    // hold just "12", so the default must not remain.
    void defaultCoefficientsAreEditable()
    {
        FormDriver driver;
        QCOMPARE(driver.coefficient(0).text(), QStringLiteral("6"));
        QCOMPARE(driver.coefficient(1).text(), QStringLiteral("16"));
        for (int box : {0, 1}) {
            QVERIFY(!driver.coefficient(box).isLocked());
            driver.type(box, QStringLiteral("12"));
            QCOMPARE(driver.coefficient(box).text(), QStringLiteral("12"));
        }
    }

    void outputBoxHoldsTheTaskStatement()
    {
        FormDriver driver;
        // Checking the constant's own length first separates a changed literal from a wrong form
        // text.
        QCOMPARE(taskStatement.size(), 385);
        QCOMPARE(driver.outputText(), taskStatement);
        // Pins the break style as well as the text: seven CR LF pairs, none turned into a lone LF.
        QCOMPARE(driver.outputText().count(QStringLiteral("\r\n")), 7);
        QVERIFY(driver.output().isVisible());
        // What the user sees: seven lines and the empty one after the last break.
        QCOMPARE(driver.output().toPlainText().split(QLatin1Char('\n')).size(), 8);
    }

    // Neither solving nor clearing may touch the hidden text, including a solve with no real
    // roots.
    void theSayingIsHiddenAndStays()
    {
        FormDriver driver;
        QCOMPARE(saying.size(), 118);
        QCOMPARE(driver.saying().text(), saying);
        QVERIFY(!driver.saying().isVisible());
        driver.click(0);
        driver.click(1);
        // a = 1 and b = -1 give a discriminant of a² + 4b = 1 - 4 = -3, the complex case.
        driver.solve(QStringLiteral("1"), QStringLiteral("-1"));
        QCOMPARE(driver.saying().text(), saying);
    }

    void captions()
    {
        FormDriver driver;
        // Expected captions in object-name order Label1_0, Label1_1, Label1_2; the last two end in
        // a blank.
        const QStringList expected = {QStringLiteral("Математика - система от 2 уравнения"),
                                      QStringLiteral("X - Y = "), QStringLiteral("X * Y = ")};
        for (int i = 0; i < expected.size(); ++i) {
            // findChild returns null when no label has that name, and QVERIFY then stops the slot
            // before the dereference.
            auto* label = driver.form().findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));
            QVERIFY(label);
            QCOMPARE(label->text(), expected[i]);
        }
        QCOMPARE(driver.button(0).text(), solveButtonText);
        QCOMPARE(driver.button(1).text(), clearButtonText);
    }

    // Rows of line-break and whitespace edge cases; setText followed by text must hand each back
    // unchanged, with no CR, LF, trailing-space or U+00A0 normalisation.
    void writtenTextReadsBackExactly_data()
    {
        QTest::addColumn<QString>("text");
        // A null QString compares equal to an empty one, so this row checks that an empty text
        // reads back empty.
        QTest::newRow("empty") << QString();
        QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("only breaks") << QStringLiteral("\r\n\r\n\r\n");
        QTest::newRow("lone cr and lf") << QStringLiteral("a\rb\nc");
        QTest::newRow("trailing spaces") << QStringLiteral("x  \r\n  ");
        QTest::newRow("no-break space") << QStringLiteral("1\u00A02");
    }

    void writtenTextReadsBackExactly()
    {
        QFETCH(QString, text);
        FormDriver driver;
        driver.output().setText(text);
        QCOMPARE(driver.output().text(), text);
    }
};

// QTEST_MAIN builds main, which runs every private slot. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
