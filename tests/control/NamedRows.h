#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Rows of a TEST_P table are structs whose first field is `const char* name`:
// each row is reported under that name, and printed by it when it fails.
template <typename Row> std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}
