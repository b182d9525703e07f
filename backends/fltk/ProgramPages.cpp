#include "ProgramPages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace fltk_backend {

namespace {
struct Range {
  std::uintptr_t start, end;
};

int ReadOnlySegments(dl_phdr_info* info, std::size_t, void* found) {
  // The first object listed is the program itself.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  for (int index = 0; index < info->dlpi_phnum; ++index) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[index];
    // Only what the process never writes: a written page let go would be read back from the file.
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;
    const std::uintptr_t start = (info->dlpi_addr + segment.p_vaddr) & ~(page - 1);
    const std::uintptr_t end =
        (info->dlpi_addr + segment.p_vaddr + segment.p_memsz + page - 1) & ~(page - 1);
    static_cast<std::vector<Range>*>(found)->push_back({start, end});
  }
  return 1;  // the program only
}
}  // namespace

void ReleaseProgramPages() {
  // Found first and let go after: the program headers lie in the first page of the file, and read
  // again between two segments they would bring the first pages back.
  std::vector<Range> segments;
  dl_iterate_phdr(ReadOnlySegments, &segments);
  for (const Range& range : segments)
    if (madvise(reinterpret_cast<void*>(range.start), range.end - range.start, MADV_DONTNEED) != 0)
      std::fprintf(stderr, "Dorvane: the program's pages were kept: %s\n", std::strerror(errno));
}

}  // namespace fltk_backend
