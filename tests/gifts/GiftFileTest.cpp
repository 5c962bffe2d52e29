/*
 * Pins the bytes of a gift file, the file URLs that lead to it and the message of each error kind.
 * Good files come from GiftFile::bytes; damaged ones are altered copies or are put together by
 * fileAround with a digest that fits. readError reads a file through its URL and reduces the
 * result to an error kind. Much rests on the split between invalid, for a wrong file or URL, and
 * read, for a file that cannot be fetched.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "GiftFixture.h"
#include "gifts/FileUrl.h"
#include "gifts/GiftError.h"
#include "gifts/GiftFile.h"
#include "gifts/Sha256.h"
#include "gifts/GiftId.h"

using namespace pq;
using namespace pq::test;
using C = GiftError::Case;

namespace {

std::optional<C> readError(const std::string& url) {
    Files files;
    try {
        GiftFile::read(url, files);
    } catch (const GiftError& e) {
        return e.kind();
    }
    return std::nullopt;
}

// A well-formed file around any 36 characters of id text.
std::vector<uint8_t> fileAround(const std::string& text) {
    std::vector<uint8_t> out(GiftFile::header().begin(), GiftFile::header().end());
    out.insert(out.end(), text.begin(), text.end());
    // Taken over header and id text before it is appended. Because the digest fits, a bad id has
    // to be caught by the check of the id itself.
    const Digest d = sha256(out);
    out.insert(out.end(), d.begin(), d.end());
    return out;
}

}  // namespace

TEST(GiftFile, WritesTheFixedLayoutAndReadsItBack) {
    Folder folder;
    for (int i = 0; i < 20; ++i) {
        const Uuid id = randomUuid();
        const auto bytes = GiftFile::bytes(id);
        // The header has 8 bytes, the id text 36 and the SHA-256 digest 32: 8 + 36 + 32 = 76.
        ASSERT_EQ(bytes.size(), 76u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), std::string("PQEGG\r\n\x01"));
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 44), id.text());
        const fs::path file = folder.path / "龙蛋礼物.pquill";
        writeBytes(file, bytes);
        Files files;
        EXPECT_EQ(GiftFile::read(FileUrl::of(file.string()), files), id);
        // The path goes in unescaped here, so raw UTF-8 in a URL must be understood too.
        EXPECT_EQ(GiftFile::read("file://localhost" + file.string(), files), id);
    }
}

TEST(GiftFile, RefusesEveryDamagedOrForeignFile) {
    Folder folder;
    const Uuid id = randomUuid();
    const auto good = GiftFile::bytes(id);
    std::string lower = id.text();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Uuid v1 = id;
    // The version is the upper half of byte 6: 0x4A becomes 0x0A and then 0x1A, which says version
    // 1.
    v1.bytes[6] = static_cast<uint8_t>((v1.bytes[6] & 0x0F) | 0x10);
    Uuid ncs = id;
    // Clears the two top bits, which mark the variant: 0xA5, binary 10100101, becomes 0x25.
    ncs.bytes[8] = static_cast<uint8_t>(ncs.bytes[8] & 0x3F);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases{
        {"75 bytes", {good.begin(), good.end() - 1}},
        {"77 bytes", [&] { auto b = good; b.push_back(0); return b; }()},
        {"empty", {}},
        {"lower-case id with its own digest", fileAround(lower)},
        {"version 1", GiftFile::bytes(v1)},
        {"another variant", GiftFile::bytes(ncs)},
        {"not an id", fileAround(std::string(36, 'Z'))},
    };
    // One flipped bit in the header, the format byte, the id and the digest.
    for (size_t at : {0, 5, 7, 8, 20, 43, 44, 60, 75})
        for (int bit : {0, 7}) {
            // Nine offsets with the lowest and the highest bit give 18 files. Offsets 8 and 43 are
            // the ends of the id, 44 and 75 those of the digest.
            auto b = good;
            b[at] ^= static_cast<uint8_t>(1 << bit);
            cases.push_back({"flipped bit", b});
        }
    for (const auto& c : cases) {
        const fs::path file = folder.path / "gift.pquill";
        std::error_code ignored;
        fs::remove(file, ignored);
        // The empty file has to exist, because a missing one would be reported as read and not as
        // invalid.
        if (c.bytes.empty()) durable::create(file, "");
        else writeBytes(file, c.bytes);
        EXPECT_EQ(readError(FileUrl::of(file.string())), C::invalid) << c.what;
    }
}

TEST(GiftFile, TellsUnreadablePathsFromBadOnes) {
    Folder folder;
    const fs::path real = folder.path / "real.pquill";
    writeBytes(real, GiftFile::bytes(randomUuid()));
    fs::create_symlink(real, folder.path / "link.pquill");
    fs::create_directory(folder.path / "folder.pquill");
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo((folder.path / "pipe.pquill").c_str(), 0600), 0);
    const std::string p = folder.path.string();

    // The link points to a good gift and is still refused. LOCALHOST is refused too, although
    // FILE: in capitals passes in the next test: the scheme ignores case, the host does not.
    const std::vector<std::pair<std::string, std::optional<C>>> cases{
        {FileUrl::of(p + "/link.pquill"), C::read},
        {FileUrl::of(p + "/missing.pquill"), C::read},
        {FileUrl::of(p + "/folder.pquill"), C::invalid},
        {FileUrl::of(p + "/pipe.pquill"), C::invalid},  // never blocks on the pipe
        {"https://example.com" + p + "/real.pquill", C::invalid},
        {"file://elsewhere" + p + "/real.pquill", C::invalid},
        {"file://LOCALHOST" + p + "/real.pquill", C::invalid},
        {"file://" + p + "/real%00.pquill", C::invalid},
        {"file://localhost" + p + "/real.pquill", std::nullopt},
        {"file:" + p + "/real.pquill", std::nullopt},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(readError(url), expected) << url;
}

TEST(GiftFile, LocalUrls) {
    EXPECT_TRUE(GiftFile::local("file:///tmp/a"));
    EXPECT_TRUE(GiftFile::local("FILE:///tmp/a"));
    EXPECT_TRUE(GiftFile::local("file://localhost/tmp/a"));
    EXPECT_FALSE(GiftFile::local("file://host/tmp/a"));
    EXPECT_FALSE(GiftFile::local("http:///tmp/a"));
    EXPECT_FALSE(GiftFile::local("/tmp/a"));
    EXPECT_FALSE(GiftFile::local("file:///tmp/a%00"));
    EXPECT_FALSE(GiftFile::local("file:///tmp/a%zz"));
}

TEST(GiftFile, UrlsOfPathsRoundTrip) {
    // Space, #, ? and % must be escaped to come back unchanged. The bytes FF FE are not UTF-8, so
    // a path is treated as plain bytes.
    for (const std::string path : {"/tmp/a b/c", "/home/玩家/礼物 #1?/%x", "/", "/bad\xff\xfe/utf8"}) {
        const auto url = FileUrl::parse(FileUrl::of(path));
        ASSERT_TRUE(url);
        EXPECT_EQ(url->path, path);
        EXPECT_TRUE(FileUrl::of(path).starts_with("file:///"));
    }
}

TEST(GiftError, EveryCaseHasItsMessage) {
    const std::vector<std::pair<C, std::string>> cases{
        {C::noEgg, "请等龙蛋稳稳地落在巢里、平台或草原上，再送给朋友。"},
        {C::occupied, "这里已经有一枚龙蛋了。请保留礼物文件，等有空位时再领取。"},
        {C::busy, "请等主角安顿好后再试。"},
        {C::selfGift, "这枚蛋是从你的草原送出去的，不能再领回来。"},
        {C::duplicate, "这份礼物已经领取过了。"},
        {C::invalid, "请选择一份完整的 .pquill 龙蛋礼物。文件可能损坏或由其他版本创建。"},
        {C::read, "无法读取这份礼物。请将原文件下载到本机，再试一次。"},
        {C::exists, "这里已经有同名文件。请另选文件名，原文件会保留。"},
        {C::write, "无法写入礼物。请检查文件夹权限和剩余空间，或改存到本机。"},
        {C::save, "无法保存游戏进度，这次操作已经取消。请检查存档和文件夹权限。"},
        {C::rollback, "礼物没有送出，龙蛋已回到草原。暂时无法保存，请保留原文件夹，修复存档权限后再退出。"},
        {C::recovery, "上次赠送中断。请确认原礼物文件夹仍可访问，再重新打开游戏。"},
        {C::package, "安装包制作失败。请检查游戏文件和磁盘剩余空间。龙蛋仍在你的草原上。"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The rows follow the enum from noEgg at 0 to package at 12, so moving a case there fails
        // here.
        EXPECT_EQ(static_cast<size_t>(cases[i].first), i);
        EXPECT_EQ(GiftError(cases[i].first).what(), cases[i].second);
    }
    EXPECT_EQ(GiftError(C::read), GiftError(C::read));
}
