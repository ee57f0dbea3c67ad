#pragma once

#include <gtest/gtest.h>

#include <string>

// Names the rows of a table test after their `name` field, so that every row
// is reported on its own under a name that says what it checks.
template <class Row> std::string RowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}
