#pragma once
// A folder list: the folders from the root down to the current folder, then the
// current folder's subfolders (sorted without regard to letter case, hidden ones
// left out). Double-clicking an entry makes it the current folder; picking one
// with the mouse or the arrow keys only selects it. Change runs whenever the
// path changes, by the user or by setPath(), nested inside the assignment.
//
// A folder whose name is not UTF-8 is listed too, shown as well as its name can
// be read; its entry is its path as path text (platform/files/native_names.h).
// The current folder is read once where the path changes and at refresh(); a
// file list of the same folder takes that reading (listing()) instead of reading
// the folder again.
#include "platform/controls/list_control.h"
#include "platform/files/folder_listing.h"

#include <functional>

namespace platform {

class DirListBox : public ListControl {
public:
    DirListBox() = default;

    // The current folder, without a trailing separator (except the root "/");
    // empty until a path is set.
    const QString& path() const { return listing_.folder; }
    // Any way of writing a folder ("\", "/", any letter case); a folder that does
    // not exist gives its nearest existing parent.
    void setPath(const QString& path);
    // Reads the folder again (subfolders may have come or gone since), keeping the
    // selected entry while it is still there; a folder gone since gives its
    // nearest existing parent, with Change.
    void refresh();
    // list(i) is the full path of entry i: entries 0 .. the current folder are the
    // way down from the root, the rest its subfolders.
    int currentEntry() const { return currentEntry_; }
    // The current folder as it was read last: its subfolders and its files.
    const FolderListing& listing() const { return listing_; }

    std::function<void()> onChange;

protected:
    void resetProperties() override;
    void decorate(QListWidget& widget) const override;
    void opened(int index) override;

private:
    // Lists the way down to the current folder and its subfolders.
    void fill(bool keepSelection);
    FolderListing listing_;
    int currentEntry_ = -1;
};

}  // namespace platform
