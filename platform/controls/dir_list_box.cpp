/*
 * Keeps one folder reading in listing_: setPath and refresh read the folder, fill turns the
 * reading into full paths (first the way down from the root, then the subfolders), and decorate
 * shows those paths indented, with open or closed icons. currentEntry_ marks the last entry of the
 * way down, and both fill and decorate rely on it.
 */
#include "dir_list_box.h"

#include "platform/files/native_names.h"

#include <QApplication>
#include <QListWidget>
#include <QStyle>

namespace platform {

void DirListBox::resetProperties() {
    ListControl::resetProperties();
    listing_ = FolderListing{};
    currentEntry_ = -1;
}

void DirListBox::setPath(const QString& path) {
    const QString folder = existingFolderFor(path);
    // An unchanged folder is not read again and raises no Change.
    if (folder == listing_.folder) return;
    listing_ = readFolder(folder);
    fill(false);
    if (onChange) onChange();
}

void DirListBox::refresh() {
    // A folder gone since is handed to setPath, which reads its nearest existing parent and raises
    // Change.
    if (const QString folder = existingFolderFor(listing_.folder); folder != listing_.folder) {
        setPath(folder);
        return;
    }
    listing_ = readFolder(listing_.folder);
    fill(true);
}

void DirListBox::fill(bool keepSelection) {
    const QString& folder = listing_.folder;
    QStringList entries{QStringLiteral("/")};
    for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts))
        entries.append(entries.size() == 1 ? u'/' + part : entries.back() + u'/' + part);
    // "/usr/share" gives "/", "/usr", "/usr/share", so currentEntry_ is 2.
    currentEntry_ = static_cast<int>(entries.size()) - 1;
    // At the root, this avoids a doubled separator ("//name").
    for (const QString& name : listing_.folders) entries.append(folder == u"/" ? u'/' + name : folder + u'/' + name);
    if (keepSelection)
        setItemsKeepingSelection(entries);
    else
        setItems(entries);
}

void DirListBox::decorate(QListWidget& widget) const {
    const QIcon open = QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (int i = 0; i < widget.count(); ++i) {
        QListWidgetItem* item = widget.item(i);
        const QString full = list(i);
        const QString name = i == 0 ? full : shownPath(full.section(u'/', -1));
        // Every subfolder sits one level deeper than the current folder.
        const int depth = i <= currentEntry_ ? i : currentEntry_ + 1;
        item->setText(QString(depth * 2, u' ') + name);
        item->setIcon(i <= currentEntry_ ? open : closed);
    }
}

void DirListBox::opened(int index) {
    if (index >= 0 && index < listCount()) setPath(list(index));
}

}  // namespace platform
