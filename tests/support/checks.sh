# Shared by the shell tests: a count of passed and failed checks, and the
# line that ends a test with its verdict. Source it, call check for each
# comparison and end the script with finish_checks.
passed=0
failed=0

check() {  # name, expected, actual
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
  fi
}

# Prints the counts and exits 0 only when something was checked and all passed.
finish_checks() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
  exit $?
}

# Makes a scratch folder, $work, removed on exit even where a test has taken
# its write permission away. With "cd", the test also moves into it.
make_work_dir() {
  work=$(mktemp -d)
  trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
  if [ "${1:-}" == cd ]; then cd "$work" || exit 1; fi
}
