/* The PLT, through which FLTK calls the X libraries at every tick, goes just before the code,
   beside the code a tick runs (put first by tick-path.txt), instead of after all of it: a tick
   then maps no 64 KiB window of the program file for the PLT alone. The rest of the layout is
   the linker's own. */
SECTIONS { .plt : { *(.plt) } } INSERT BEFORE .text;
