// Solving through the window: the coefficients typed, "Въведи" clicked, the
// output box read back.
#include "form_driver.h"

#include <QTest>

namespace {

// Builds the expected output for real roots: a D line and then the X and Y lines, each ended by CR
// LF. Numbers are passed in as the program writes them, with decimal commas.
QString realRoots(const char* d, const char* x, const char* y)
{
    return QStringLiteral("Дискриминанта: %1\r\nКорените на системата са:\r\nX = %2\r\nY = %3\r\n")
        .arg(QLatin1String(d), QLatin1String(x), QLatin1String(y));
}

// The expected output when D is below zero: the D line, then the complex message.
QString complexRoots(const char* d)
{
    return QStringLiteral("Дискриминанта: %1\r\nКорените на системата са комплексни!\r\n").arg(QLatin1String(d));
}

const QString overflowReport = QStringLiteral("Грешка при изпълнение '6':\n\nПрепълване");

} // namespace

class SolveTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesTheResult_data()
    {
        // Each row gives the two box texts and the exact output. In every row D = a·a + 4·b, X − Y
        // = a and X·Y = b; for example, 6 and 16 give D = 100, X = 8 and Y = 2.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("expected");

        QTest::newRow("defaults") << "6" << "16" << realRoots("100", "8", "2");
        QTest::newRow("complex") << "1" << "-1" << complexRoots("-3");
        QTest::newRow("complex, b alone") << "0" << "-1" << complexRoots("-4");
        // 1e-200 squared underflows to 0, so D is just 4·(-1e-200) = -4E-200.
        QTest::newRow("tiny complex") << "1e-200" << "-1e-200" << complexRoots("-4E-200");
        QTest::newRow("zero discriminant") << "2" << "-1" << realRoots("0", "1", "-1");
        // -7 and -12,25 give D = 49 − 49 = 0, X = -3,5 and Y = 3,5.
        QTest::newRow("zero discriminant, a < 0") << "-7" << "-12,25" << realRoots("0", "-3,5", "3,5");
        QTest::newRow("a = 0") << "0" << "4" << realRoots("16", "2", "2");
        QTest::newRow("a < 0") << "-6" << "16" << realRoots("100", "2", "8");
        // Empty or non-numeric boxes are read as 0, which gives D = 0 and both roots 0.
        QTest::newRow("both empty") << "" << "" << realRoots("0", "0", "0");
        QTest::newRow("no numbers") << "abc" << "x1" << realRoots("0", "0", "0");
        QTest::newRow("golden ratio") << "1" << "1" << realRoots("5", "1,61803398874989", "0,618033988749895");
        QTest::newRow("decimal commas") << "1,5" << "2,5" << realRoots("12,25", "2,5", "1");
        QTest::newRow("decimal points") << "0.1" << "0.2" << realRoots("0,81", "0,5", "0,4");
        // 1000 and 1 give D = 1000004; X and Y are printed with at most fifteen significant
        // digits, and trailing zeros are dropped.
        QTest::newRow("fifteen places") << "1000" << "1" << realRoots("1000004", "1000,000999999", "0,000999999000002");
        QTest::newRow("exponent form") << "1e-5" << "-2e-11"
                                       << realRoots("0,00000000002", "7,23606797749979E-06", "-2,76393202250021E-06");
        QTest::newRow("b = 0, a > 0") << "0,5" << "0" << realRoots("0,25", "0,5", "0");
        QTest::newRow("b = 0, a < 0") << "-0,5" << "0" << realRoots("0,25", "0", "0,5");
        QTest::newRow("hexadecimal") << "&H10" << "0" << realRoots("256", "16", "0");
        // Blanks and a tab around and inside the digits are skipped, so " 1 000 " solves like
        // 1000.
        QTest::newRow("blanks") << " 1 000 " << "\t1" << realRoots("1000004", "1000,000999999", "0,000999999000002");
        // y = (-a + sqrt(D)) / 2 would lose every digit of these.
        QTest::newRow("cancellation, a = 1e8") << "1e8" << "1" << realRoots("1E+16", "100000000", "0,00000001");
        // In a double, 1e18 + 4 rounds to 1E+18, yet Y must come out as 1 / 1e9, that is b / X.
        QTest::newRow("cancellation, a = 1e9") << "1e9" << "1" << realRoots("1E+18", "1000000000", "0,000000001");
        QTest::newRow("cancellation, a = -1e8") << "-1e8" << "1" << realRoots("1E+16", "0,00000001", "100000000");
        // -5e-324 squared underflows to 0, so D prints as 0.
        QTest::newRow("underflowed root") << "-5e-324" << "0" << realRoots("0", "-4,94065645841247E-324", "0");
    }

    void writesTheResult()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, expected);
        FormDriver driver;
        driver.solve(a, b);
        QCOMPARE(driver.closeErrorReports(), QStringList());
        QCOMPARE(driver.outputText(), expected);
        QString shown = expected;
        // The displayed text must equal the stored text with CR LF turned into LF. shown is a copy
        // because replace changes its own string.
        QCOMPARE(driver.output().toPlainText(), shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    void solvingAgainReplacesTheResult()
    {
        FormDriver driver;
        driver.click(0);
        const QString once = driver.outputText();
        // A second solve with the boxes locked must give the same text, not a second result
        // appended to the first.
        driver.click(0);
        QCOMPARE(driver.outputText(), once);
        QCOMPARE(once, realRoots("100", "8", "2"));
    }

    void overflowIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Each row is past a double's largest value: 1e200 squared, 4·1e308, and 1e154² + 4·2e307
        // = 1e308 + 8e307 = 1.8e308. The "reading" rows overflow while a box is being read.
        QTest::newRow("a*a") << "1e200" << "1";
        QTest::newRow("-a*a") << "-1e200" << "5";
        QTest::newRow("b*4") << "1" << "1e308";
        QTest::newRow("sum") << "1e154" << "2e307";
        QTest::newRow("reading a") << "1e400" << "1";
        QTest::newRow("reading b") << "1" << "-1e400";
        QTest::newRow("hexadecimal") << "&H100000000" << "1";
    }

    void overflowIsReportedAndChangesNothing()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        FormDriver driver;
        const QString before = driver.outputText();
        driver.type(0, a);
        driver.type(1, b);
        driver.click(0);

        // Exactly one report, and the output, box texts and locks all as they were before the
        // click.
        QCOMPARE(driver.closeErrorReports(), QStringList{overflowReport});
        QCOMPARE(driver.outputText(), before);
        QCOMPARE(driver.coefficient(0).text(), a);
        QCOMPARE(driver.coefficient(1).text(), b);
        QVERIFY(!driver.coefficient(0).isLocked());
        QVERIFY(!driver.coefficient(1).isLocked());
    }
};

QTEST_MAIN(SolveTest)
#include "solve_test.moc"
