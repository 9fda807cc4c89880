// A fixture's hospital moved to files, so that a second station can hold a
// lock on them (see locked_for_one_read.h).
#pragma once

#include <gtest/gtest.h>
#include <QTemporaryDir>

template <class Fixture>
class HospitalInFiles : public Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        this->hospital.openIn(folder.path());
        Fixture::SetUp();
    }
    QTemporaryDir folder;
};
