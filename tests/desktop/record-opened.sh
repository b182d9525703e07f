#!/bin/sh
# Stands in for the desktop's opener of addresses (xdg-open, or the browser Wine hands them to):
# writes down what it was asked to open, one call a line, in opened.txt beside the name it was
# started by.
echo "$*" >>"$(dirname "$0")/opened.txt"
