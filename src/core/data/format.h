// Constants of the saved-game file format: the header, the block directory,
// the block names the loader reads and the stored size of each record kind.
#pragma once

#include <cstdint>
#include <string_view>

namespace talvoran::format {

constexpr int HeaderSize = 12; // format word, 4 skipped bytes, entry count
constexpr std::int32_t CompressedFormatWord = 4;
constexpr int DirectoryEntrySize = 268; // Offset, Size, Name[260]
constexpr int BlockNameSize = 260;
constexpr int WindowSize = 65536; // the decoding stream's window

constexpr int GeneralDateOffset = 3944; // current date inside "general.dat"
constexpr int ContractHeaderEntrySize = 21;

constexpr int NationSize = 290;
constexpr int DivisionSize = 107;
constexpr int ClubSize = 581;
constexpr int NameSize = 60;
constexpr int PlayerSize = 70;
constexpr int NonPlayerSize = 68;
constexpr int StaffSize = 110;
constexpr int ContractSize = 80;
constexpr int GameDateSize = 8;

constexpr std::string_view GeneralBlock = "general.dat";
constexpr std::string_view NationBlock = "nation.dat";
constexpr std::string_view DivisionBlock = "club_comp.dat";
constexpr std::string_view ClubBlock = "club.dat";
constexpr std::string_view FirstNameBlock = "first_names.dat";
constexpr std::string_view SecondNameBlock = "second_names.dat";
constexpr std::string_view CommonNameBlock = "common_names.dat";
constexpr std::string_view PlayerBlock = "player.dat";
constexpr std::string_view NonPlayerBlock = "nonplayer.dat";
constexpr std::string_view StaffBlock = "staff.dat";
constexpr std::string_view ContractBlock = "contract.dat";

} // namespace talvoran::format
