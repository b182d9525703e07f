#!/usr/bin/env python3
"""Prints the target of a Windows shortcut (.lnk): the local path its link information names, as
the shell link format lays it out (a 76-byte header, then the item list if its flag is set, then
the link information with the local base path). Fails, saying why, where the file holds none.
  shortcut-target.py FILE.lnk"""
import struct
import sys

HAS_ITEM_LIST = 0x1
HAS_LINK_INFO = 0x2
HEADER_SIZE = 76


def target(data: bytes) -> str:
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE:
        raise ValueError("not a shell link: its header is not 76 bytes")
    flags = struct.unpack_from("<I", data, 20)[0]
    at = HEADER_SIZE
    if flags & HAS_ITEM_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if not flags & HAS_LINK_INFO:
        raise ValueError("the shortcut has no link information, so no local path")
    local_base_path = struct.unpack_from("<I", data, at + 16)[0]
    start = at + local_base_path
    end = data.index(b"\0", start)
    return data[start:end].decode("mbcs" if sys.platform == "win32" else "latin-1")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        with open(sys.argv[1], "rb") as link:
            print(target(link.read()))
    except (OSError, ValueError, struct.error) as error:
        sys.exit(f"shortcut-target.py: {sys.argv[1]}: {error}")
