#pragma once

#include "image/SaveFormats.h"

#include <gtest/gtest.h>

#include <string>

// Tables of cases over every save format: the rows are the filter indexes of
// SaveFormats(), each named by its format's extension.
inline auto EverySaveFormat()
{
    return testing::Range(1, int(SaveFormats().size()) + 1);
}

inline std::string SaveFormatName(const testing::TestParamInfo<int>& info)
{
    return std::string(SaveFormatAt(info.param)->extension.substr(1));
}
