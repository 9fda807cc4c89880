// Stands in for libFuzzer where the compiler has none: feeds every seed, then
// a fixed number of deterministic mutations of them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Applies one to four random edits to its own copy of the text, so the seed itself stays as it was
// read. `seeds` must not be empty, since its size is a divisor below.
std::string mutate(std::string text, std::mt19937& random, const std::vector<std::string>& seeds) {
    static const char* const kPieces[] = {
        "'",  "[", "]",       "(", ")",       "..",       " select ",    " from ", "--",
        "/*", "+", " top 1 ", ",", " where ", "\xC3\xA9", " case when ", " end ",  ";"};
    const int edits = 1 + int(random() % 4);
    for (int i = 0; i < edits; ++i) {
        // May equal the length, which means the end: an insertion there appends.
        const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (random() % 4) {
            case 0:
                text.insert(at, kPieces[random() % std::size(kPieces)]);
                break;
            case 1:
                // At the end there is nothing to erase, so the position steps back to the last
                // byte; erase stops at the end however many bytes are asked for.
                if (!text.empty()) text.erase(at == text.size() ? at - 1 : at, 1 + random() % 8);
                break;
            case 2:
                // Any byte value may land here, so the text can stop being valid UTF-8.
                if (at < text.size()) text[at] = char(random() % 256);
                break;
            default: {
                const std::string& other = seeds[random() % seeds.size()];
                text.insert(at, other.substr(random() % (other.size() + 1)));
            }
        }
    }
    return text;
}

void run(const std::string& text) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        // Anything that is not a directory is passed over, options included.
        if (!std::filesystem::is_directory(argv[i])) continue;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            std::ifstream in(entry.path(), std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    // Without a seed the remainder by seeds.size() would divide by zero.
    if (seeds.empty()) seeds.emplace_back("select 1");
    for (const std::string& seed : seeds) run(seed);
    // A fixed start repeats the same mutations only while the seeds come in the same order, which
    // directory_iterator does not promise.
    std::mt19937 random(20261212);
    constexpr int kMutations = 200000;
    for (int i = 0; i < kMutations; ++i) run(mutate(seeds[random() % seeds.size()], random, seeds));
    std::printf("%zu seeds and %d mutations translated\n", seeds.size(), kMutations);
    return 0;
}
