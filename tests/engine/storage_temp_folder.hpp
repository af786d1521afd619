/*
 * Provides the fixture that gives a test its own directory under the system temporary path, plus
 * helpers that read and write raw bytes there.
 */
#pragma once
// A fresh folder per test, removed afterwards, so storage tests never see each other's files.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include <gtest/gtest.h>

namespace engine::testing {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps simultaneous runs of the same test apart.
        std::string name =
            std::string("storage_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(::getpid());
        // Parameterized tests have "/" in their names, which would otherwise turn into nested
        // directories.
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::temp_directory_path() / name;
        // A run that ended without TearDown may have left a directory under the same name, so it
        // is cleared before use.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // The error code overloads keep cleanup from throwing. Owner permissions are added back
        // first, since a test that removed them would make the directory impossible to empty.
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir, ec);
    }

    void writeRaw(const std::filesystem::path& p, std::string_view bytes) const {
        // Binary mode prevents newline translation, so readRaw returns exactly the bytes given
        // here.
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string readRaw(const std::filesystem::path& p) const {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir;
};

} // namespace engine::testing
