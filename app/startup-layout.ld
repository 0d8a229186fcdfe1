/* SPDX-FileCopyrightText: 2026 the colorwheel authors
 * SPDX-License-Identifier: MIT
 *
 * Added to lld's own layout of colorwheel: the code that every start runs
 * outside the program's functions, the initialisation and the call stubs
 * into the shared libraries, goes in front of the text, where the start-up
 * functions come first. Placed after the text, it kept a 64 kB block of
 * otherwise cold code resident.
 */
SECTIONS {
  .init : { KEEP(*(SORT_NONE(.init))) }
  .plt : { *(.plt) }
} INSERT BEFORE .text;
