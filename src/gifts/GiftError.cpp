/*
 * Gives each error case its fixed text for the player. what() takes its text from message(), so
 * the two agree.
 */
#include "gifts/GiftError.h"

namespace pq {

std::string_view message(GiftError::Case kind) {
    using C = GiftError::Case;
    // There is no default label, so compilers that check enum switches can report a new case
    // without a text.
    switch (kind) {
    case C::noEgg: return "请等龙蛋稳稳地落在巢里、平台或草原上，再送给朋友。";
    case C::occupied: return "这里已经有一枚龙蛋了。请保留礼物文件，等有空位时再领取。";
    case C::busy: return "请等主角安顿好后再试。";
    case C::selfGift: return "这枚蛋是从你的草原送出去的，不能再领回来。";
    case C::duplicate: return "这份礼物已经领取过了。";
    case C::invalid: return "请选择一份完整的 .pquill 龙蛋礼物。文件可能损坏或由其他版本创建。";
    case C::read: return "无法读取这份礼物。请将原文件下载到本机，再试一次。";
    case C::exists: return "这里已经有同名文件。请另选文件名，原文件会保留。";
    case C::write: return "无法写入礼物。请检查文件夹权限和剩余空间，或改存到本机。";
    case C::save: return "无法保存游戏进度，这次操作已经取消。请检查存档和文件夹权限。";
    case C::rollback:
        return "礼物没有送出，龙蛋已回到草原。暂时无法保存，请保留原文件夹，修复存档权限后再退出。";
    case C::recovery: return "上次赠送中断。请确认原礼物文件夹仍可访问，再重新打开游戏。";
    case C::package: return "安装包制作失败。请检查游戏文件和磁盘剩余空间。龙蛋仍在你的草原上。";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

// Every message is a string literal, so its data is NUL-terminated.
const char* GiftError::what() const noexcept { return message(kind_).data(); }

}  // namespace pq
