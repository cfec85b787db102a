#pragma once

// The in-process Studio's file dialogs and message boxes, which are widget windows of their own,
// used as a user does: a file name typed and Return pressed, a button clicked.
#include "tests/support/StudioInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace YarvoTest
{
    template<typename Widget>
    Widget *visibleTopLevel()
    {
        for(QWidget *widget : QApplication::topLevelWidgets())
        {
            if(auto *candidate = qobject_cast<Widget *>(widget); candidate != nullptr && candidate->isVisible())
            {
                return candidate;
            }
        }
        return nullptr;
    }

    template<typename Widget>
    Widget *waitForTopLevel()
    {
        return QTest::qWaitFor([] { return visibleTopLevel<Widget>() != nullptr; }, studioUiTimeoutMs)
                   ? visibleTopLevel<Widget>()
                   : nullptr;
    }

    /// Goes to the file's folder in the shown file dialog and types the file's name, without
    /// accepting yet.
    inline ::testing::AssertionResult typeInFileDialog(const QString &path)
    {
        auto *dialog = waitForTopLevel<QFileDialog>();
        if(dialog == nullptr)
        {
            return ::testing::AssertionFailure() << "no file dialog opened";
        }
        auto *nameField = dialog->findChild<QLineEdit *>("fileNameEdit");
        if(nameField == nullptr)
        {
            return ::testing::AssertionFailure() << "the file dialog has no name field";
        }
        // In the file's folder, as a user would go there first, then the name typed.
        const QFileInfo file{ path };
        dialog->setDirectory(file.absolutePath());
        if(!QTest::qWaitFor([dialog, &file] { return dialog->directory() == file.absoluteDir(); }, studioUiTimeoutMs))
        {
            return ::testing::AssertionFailure() << "the file dialog did not go to " << qPrintable(file.absolutePath());
        }
        nameField->setFocus();
        QTest::keyClick(nameField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(nameField, file.fileName());
        return ::testing::AssertionSuccess();
    }

    /// Presses Return in the shown file dialog's name field, and waits until the dialog closed.
    inline ::testing::AssertionResult acceptFileDialog()
    {
        auto *dialog = visibleTopLevel<QFileDialog>();
        auto *nameField = dialog != nullptr ? dialog->findChild<QLineEdit *>("fileNameEdit") : nullptr;
        if(nameField == nullptr)
        {
            return ::testing::AssertionFailure() << "no file dialog with a name field is shown";
        }
        QTest::keyClick(nameField, Qt::Key_Return);
        if(QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, studioUiTimeoutMs))
        {
            return ::testing::AssertionSuccess();
        }
        dialog->grab().save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/failed-file-dialog.png"));
        return ::testing::AssertionFailure() << "the file dialog stayed open with " << qPrintable(nameField->text());
    }

    /// Goes to the file's folder in the shown file dialog, types the file's name and accepts.
    inline ::testing::AssertionResult enterInFileDialog(const QString &path)
    {
        if(::testing::AssertionResult typed = typeInFileDialog(path); !typed)
        {
            return typed;
        }
        return acceptFileDialog();
    }

    /// Clicks "OK" in the notice about disabled acquisitions, if it is shown.
    inline void acceptNoticeIfShown()
    {
        for(QWidget *widget : QApplication::topLevelWidgets())
        {
            auto *notice = qobject_cast<QMessageBox *>(widget);
            if(notice != nullptr && notice->isVisible())
            {
                notice->button(QMessageBox::Ok)->click();
            }
        }
    }
} // namespace YarvoTest
