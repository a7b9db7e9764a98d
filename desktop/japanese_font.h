#pragma once

#include <string>

namespace desktop {

// The family of an installed Japanese gothic face, found through fontconfig: Noto Sans CJK JP
// or an IPA gothic where present, else any face that covers Japanese. Throws std::runtime_error
// naming the package to install when there is none.
std::string japaneseFontFamily();

}  // namespace desktop
