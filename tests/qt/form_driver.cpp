/*
 * Puts the main form on screen as the program's start does, then works it only through user input.
 * It sends key clicks, clipboard pastes and mouse clicks to the window, so a modal error report
 * blocks them as it would block a user. Widgets are looked up by object name. Error reports are
 * QMessageBox children of the form; closeErrorReports collects and closes them, and the destructor
 * calls it as well.
 */
#include "form_driver.h"

#include "runtime/qt/startup.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>

FormDriver::FormDriver() : form_(runtime::qt::load<MainForm, Ui::MainForm>())
{
    runtime::qt::showCentred(*form_);
    makeActive(*form_);
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(form_.get());
}

void makeActive(QWidget& window)
{
    // The deprecation warning is silenced for this one call only.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&window);
    QT_WARNING_POP
}

FormDriver::~FormDriver()
{
    closeErrorReports();
}

template <class Widget>
Widget& FormDriver::child(const char* name) const
{
    auto* widget = form_->findChild<Widget*>(QLatin1String(name));
    // A missing name aborts the whole test run, not just the current test.
    if (!widget)
        qFatal("the form has no %s", name);
    return *widget;
}

runtime::qt::LineTextBox& FormDriver::coefficient(int index) const
{
    // Any index other than 0 gives the second box, so coefficient(5) is Text2_1; button() maps
    // indices the same way.
    return child<runtime::qt::LineTextBox>(index == 0 ? "Text2_0" : "Text2_1");
}

runtime::qt::MultiLineTextBox& FormDriver::output() const
{
    return child<runtime::qt::MultiLineTextBox>("Text1_0");
}

runtime::qt::MultiLineTextBox& FormDriver::saying() const
{
    return child<runtime::qt::MultiLineTextBox>("Text1_1");
}

QPushButton& FormDriver::button(int index) const
{
    return child<QPushButton>(index == 0 ? "Command1_0" : "Command1_1");
}

void FormDriver::type(int box, const QString& text)
{
    runtime::qt::LineTextBox& edit = coefficient(box);
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A and then Delete empty the box first, so the typed text replaces the old text instead
    // of joining it.
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

void FormDriver::paste(int box, const QString& text)
{
    runtime::qt::LineTextBox& edit = coefficient(box);
    edit.setFocus();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

// Through the window, as a real click comes: a modal report blocks it.
void FormDriver::click(int index)
{
    QPushButton& target = button(index);
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                      target.mapTo(form_.get(), target.rect().center()));
}

void FormDriver::solve(const QString& a, const QString& b)
{
    click(1);
    type(0, a);
    type(1, b);
    click(0);
}

QMessageBox* FormDriver::openErrorReport()
{
    type(0, QStringLiteral("1e400"));
    click(0);
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

QStringList FormDriver::closeErrorReports()
{
    QStringList texts;
    for (QMessageBox* report : form_->findChildren<QMessageBox*>()) {
        if (!report->isVisible())
            continue;
        texts << report->text();
        report->close();
    }
    // Flushes deferred deletions now, so closed reports that were scheduled for deletion are
    // destroyed before the caller counts widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return texts;
}
