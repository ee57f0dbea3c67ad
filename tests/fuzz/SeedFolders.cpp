// Keeps the seed folders in the source tree as they are. libFuzzer adds every
// new input it finds to the first folder it is given, so a target run by hand
// with its seed folder first would fill the source tree. Unless the run
// merges on purpose (-merge=1: the way to add seeds, see
// tests/data/fuzz/README.md), a fresh scratch folder goes in front and is named.
// Every fuzz target links this file; libFuzzer reads its flags and folders
// only after this initialisation.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {
std::vector<char*> arguments; // the command line libFuzzer goes on with
std::string scratch;

bool Merging(const char* argument)
{
    for (const char* flag : {"-merge=", "-set_cover_merge="}) {
        const size_t length = std::strlen(flag);
        if (std::strncmp(argument, flag, length) == 0 && std::strcmp(argument + length, "0") != 0)
            return true;
    }
    return false;
}

bool InSeedTree(const char* folder)
{
    std::error_code error;
    const std::filesystem::path seeds = std::filesystem::weakly_canonical(TQ5_FUZZ_SEED_ROOT, error);
    const std::filesystem::path path = std::filesystem::weakly_canonical(folder, error);
    if (error || !std::filesystem::is_directory(path, error))
        return false;
    auto s = seeds.begin();
    for (auto p = path.begin(); s != seeds.end() && p != path.end(); ++s, ++p)
        if (*s != *p)
            return false;
    return s == seeds.end();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    int first = -1;
    for (int i = 1; i < *argc; ++i) {
        const char* argument = (*argv)[i];
        if (argument[0] == '-') {
            if (Merging(argument))
                return 0; // asked to write into the first folder
            continue;
        }
        if (first < 0)
            first = i;
    }
    if (first < 0 || !InSeedTree((*argv)[first]))
        return 0;

    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/tq5fuzz-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        std::fprintf(stderr,
                     "cannot make a scratch folder for new inputs; the seed folder would take them\n");
        std::exit(1);
    }
    scratch = folder;
    std::fprintf(
        stderr,
        "new inputs go to %s; %s stays as it is (to add seeds: -merge=1, see tests/data/fuzz/README.md)\n",
        scratch.c_str(), (*argv)[first]);
    arguments.assign(*argv, *argv + first);
    arguments.push_back(scratch.data());
    arguments.insert(arguments.end(), *argv + first, *argv + *argc);
    arguments.push_back(nullptr);
    *argc += 1;
    *argv = arguments.data();
    return 0;
}
