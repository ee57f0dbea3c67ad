#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Tables of cases are TEST_P suites whose rows are structs with a `name` that
// says what the row is. The row's name names its test, and a failing row
// prints that name instead of the row's bytes.
struct RowName {
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

// Inside a row struct: lets failure messages print the row by its name.
#define TQ5_ROW_PRINTS_ITS_NAME(Row)                                                                         \
    friend void PrintTo(const Row& row, std::ostream* os)                                                    \
    {                                                                                                        \
        *os << row.name;                                                                                     \
    }
