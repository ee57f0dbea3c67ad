#pragma once

#include <gtest/gtest.h>

#include <string>

// The name generator for tables of cases: every row carries its own name
// (letters, digits and underscores), so a failing row is reported by it.
struct RowName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
