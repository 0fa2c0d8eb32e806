/*
 * Drives the shared level chooser and file list the way a user would, through their own controls
 * and a mouse click made for the test, with gtest checks that fail the test when the expected file
 * or state is not reached. pickInChooser only queues a step on the scripted modal loop, so it must
 * be called before the code that shows the chooser modally. The other two act on a form that is
 * already shown or loaded.
 */
#include "tests/support/dialog_hands.h"

#include "platform/application.h"
#include "shared/file_list/frm_datei_lst.h"
#include "shared/level_chooser/frm_levelauswahl.h"
#include "tests/support/user_input.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace test_support {

void pickInChooser(test_support::ScriptedModalLoop& modal, const QString& folder, const QString& file) {
    // The lambda captures folder and file by value because it runs later, when runModal takes it
    // from the script.
    modal.script.push_back([folder, file](platform::Form& form) {
        auto& chooser = static_cast<pendix::frmLevelauswahl&>(form);
        chooser.dirVerzeichnisse.setPath(folder);
        // When the name occurs more than once, the last match stays selected. When it never
        // occurs, the index is left as it was and the assertion below fails.
        for (int i = 0; i < chooser.filDateien.listCount(); ++i)
            if (chooser.filDateien.list(i) == file) chooser.filDateien.setListIndex(i);
        // A failed ASSERT returns from this step only, so OK is not clicked and the chooser stays
        // as it is.
        ASSERT_EQ(chooser.filDateien.fileName(), file);
        chooser.cmdOk.click();
    });
}

void clickFileInChooser(pendix::frmLevelauswahl& chooser, const QString& file) {
    auto* files = static_cast<QListWidget*>(chooser.filDateien.widget());
    ASSERT_NE(files, nullptr);
    for (int i = 0; i < chooser.filDateien.listCount(); ++i) {
        if (chooser.filDateien.list(i) != file) continue;
        // visualItemRect is in viewport coordinates, so the click goes to the viewport at the
        // item's centre.
        mouseClick(files->viewport(), Qt::LeftButton, files->visualItemRect(files->item(i)).center());
        return;
    }
    ADD_FAILURE() << "not listed: " << file.toStdString();
}

void browseFileList() {
    auto& list = platform::instance<pendix::frmDateiLst>();
    ASSERT_TRUE(list.isLoaded());
    // A folder with no files is only chosen; no file index is set for it.
    for (int folder = 0; folder < list.lstVerzeichnisse.listCount(); ++folder) {
        list.lstVerzeichnisse.setListIndex(folder);
        if (list.lstDateien.listCount() > 0) list.lstDateien.setListIndex(0);
    }
    // Firing the timer runs its tick at once instead of waiting for it.
    list.Timer.fire();
    list.cmdOk.click();
    EXPECT_FALSE(list.isLoaded());
}

}  // namespace test_support
