#pragma once
// The files of one folder that match a pattern ("*.lvl", several joined by ";";
// "*" any run of characters, "?" any one), matched and sorted without regard to
// letter case; hidden files are left out. A file whose name is not UTF-8 is
// listed too, shown as well as its name can be read: its entry (list(i),
// FileName) is its name as path text (platform/files/native_names.h), which
// opens exactly that file. FileName is the selected file's bare name.
//
// The folder is read when the path is set and at refresh(), not when the
// pattern changes; a folder list that has read the folder already hands its
// reading over instead (setFolder).
#include "platform/controls/list_control.h"
#include "platform/files/folder_listing.h"

namespace platform {

class FileListBox : public ListControl {
public:
    FileListBox() = default;

    // The folder listed, without a trailing separator (except the root "/");
    // empty until a path is set.
    const QString& path() const { return props_.listing.folder; }
    // Any way of writing a folder ("\", "/", any letter case); a folder that does
    // not exist lists its nearest existing parent. The new list has no selection.
    void setPath(const QString& path);
    // The same for a folder read already (the folder list's reading), without reading it again.
    void setFolder(const FolderListing& listing);
    const QString& pattern() const { return props_.pattern; }
    void setPattern(const QString& pattern);
    // The selected file's name, or "" when none is selected.
    QString fileName() const { return list(listIndex()); }
    // Reads the folder again (files may have come or gone since); the selected
    // file stays selected while it is still there.
    void refresh();
    // The same with the folder read again already (by the folder list).
    void refresh(const FolderListing& listing);

protected:
    void resetProperties() override;
    void decorate(QListWidget& widget) const override;

private:
    QStringList matchingFiles() const;
    struct Props {
        FolderListing listing;
        QString pattern = QStringLiteral("*.*");
    };
    Props props_;
};

}  // namespace platform
