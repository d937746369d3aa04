// Start, solve and clear under a real Wayland compositor, with Qt's native
// Wayland platform (run by with_weston.sh), at the output scale that
// SISTEMA_EXPECTED_SCALE names.
#include "form_driver.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

class WaylandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fails under any other platform plugin, so the slots below really run on Wayland.
    void runsOnWayland() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void keepsItsSizeAtTheOutputsScale()
    {
        FormDriver driver;
        // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so the
        // run must set it for this check to pass.
        QCOMPARE(driver.form().devicePixelRatio(), qEnvironmentVariableIntValue("SISTEMA_EXPECTED_SCALE"));
        // The logical size stays 461×275 at any scale; the grab is in device pixels, so at scale 2
        // it is 922×550.
        QCOMPARE(driver.form().size(), QSize(461, 275));
        const QImage drawn = driver.form().grab().toImage();
        QCOMPARE(drawn.size(), QSize(461, 275) * driver.form().devicePixelRatio());
    }

    // Shown and then activated by the compositor, the window keeps the
    // focus where the form put it.
    void focusStartsOnTheOutputBox()
    {
        FormDriver driver;
        // Waits until the compositor activates the window; activation must not move the focus off
        // the output box.
        QVERIFY(QTest::qWaitForWindowActive(&driver.form()));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1_0"));
    }

    void startsSolvesAndClears()
    {
        FormDriver driver;
        // Exposed means the compositor has mapped the window, so the clicks below reach a real
        // surface.
        QVERIFY(driver.form().windowHandle()->isExposed());
        QCOMPARE(driver.coefficient(1).text(), QStringLiteral("16"));
        driver.click(0);
        // With 6 and 16 the discriminant is 36 + 64 = 100, X = (6 + 10) / 2 = 8 and Y = 8 - 6 = 2.
        QCOMPARE(driver.outputText(),
                 QStringLiteral("Дискриминанта: 100\r\nКорените на системата са:\r\nX = 8\r\nY = 2\r\n"));
        QVERIFY(driver.coefficient(0).isLocked());
        driver.click(1);
        QCOMPARE(driver.outputText(), QString());
        QVERIFY(!driver.coefficient(0).isLocked());
        driver.solve(QStringLiteral("1"), QStringLiteral("-1"));
        QCOMPARE(driver.outputText(),
                 QStringLiteral("Дискриминанта: -3\r\nКорените на системата са комплексни!\r\n"));
    }

    void reportsAnErrorAndGoesOn()
    {
        FormDriver driver;
        // Exactly one report must be open and then closed; the form must solve normally
        // afterwards.
        QVERIFY(driver.openErrorReport());
        QCOMPARE(driver.closeErrorReports().size(), 1);
        driver.solve(QStringLiteral("6"), QStringLiteral("16"));
        QVERIFY(driver.outputText().startsWith(QStringLiteral("Дискриминанта: 100\r\n")));
    }
};

QTEST_MAIN(WaylandTest)
#include "wayland_test.moc"
