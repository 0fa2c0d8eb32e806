#pragma once
// The level chooser shown on folders of levels of several sizes.
#include <string>
#include <vector>

namespace bench {

// How many level files the folders hold.
const std::vector<int>& chooserFolderSizes();

// The benchmark of the first showing after the chooser's loading, and of a later one.
std::string chooserFirstShowName(int files);
std::string chooserShowAgainName(int files);

}  // namespace bench
