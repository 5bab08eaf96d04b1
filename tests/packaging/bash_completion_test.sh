#!/usr/bin/env bash
# Runs the bash completions of quorvane-convert and quorvane-inspect as bash would on TAB and
# compares the candidates with what each command line should offer.
# Usage: bash_completion_test.sh COMPLETIONS_DIR
set -uo pipefail
completions=$(cd "$1" && pwd)

source /usr/share/bash-completion/bash_completion
source "$completions/quorvane-convert"
source "$completions/quorvane-inspect"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
mkdir batch
touch s1.dat s1.dat.vxq plot.svg plot.png table.csv table.jdx notes.txt -- --odd.dat

# Candidates for the command line, the cursor at its end, one per line and sorted.
complete_line() {
  local line=$1
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  local function_name
  function_name=$(complete -p "${COMP_WORDS[0]}" | sed -E 's/.*-F ([^ ]+).*/\1/')
  "$function_name" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//'
}

passed=0
failures=0
check() {
  local line=$1 expected=$2 actual
  actual=$(complete_line "$line")
  if [[ $actual != "$expected" ]]; then
    echo "FAIL: '$line'"
    echo "  expected: $expected"
    echo "  actual:   $actual"
    failures=$((failures + 1))
  else
    passed=$((passed + 1))
  fi
}

all_files='--odd.dat batch notes.txt plot.png plot.svg s1.dat s1.dat.vxq table.csv table.jdx'
check 'quorvane-convert --' \
  '-- --help --json --keep-invalid-pictures --no-lock --output-dir --quiet --skip-existing --verbose --version'
check 'quorvane-convert --s' '--skip-existing'
check 'quorvane-convert -' \
  '-- --help --json --keep-invalid-pictures --no-lock --output-dir --quiet --skip-existing --verbose --version -h'
check 'quorvane-convert --k' '--keep-invalid-pictures'
check 'quorvane-convert --o' '--output-dir'
check 'quorvane-convert --output-dir ' 'batch'
check 'quorvane-convert --output-dir=' 'batch'
check 'quorvane-convert --output-dir b' 'batch'
check 'quorvane-convert --output-dir batch s' 's1.dat s1.dat.vxq'
check 'quorvane-convert ' "$all_files"
check 'quorvane-convert --json s' 's1.dat s1.dat.vxq'
check 'quorvane-convert -- --' '--odd.dat'
check 'quorvane-convert --version ' ''
check 'quorvane-inspect --' '-- --export --help --no-json --plot --version'
check 'quorvane-inspect --n' '--no-json'
check 'quorvane-inspect --plot ' 'batch plot.png plot.svg'
check 'quorvane-inspect --plot=' 'batch plot.png plot.svg'
check 'quorvane-inspect --export ' 'batch table.csv table.jdx'
check 'quorvane-inspect --export t' 'table.csv table.jdx'
check 'quorvane-inspect --plot plot.svg s1' 's1.dat s1.dat.vxq'
check 'quorvane-inspect -- --' '--odd.dat'

echo "$passed passed, $failures failed"
[[ $failures -eq 0 ]]
