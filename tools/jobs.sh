# Sourced by the build scripts: sets jobs, the number of parallel jobs for
# builds and test runs, from JOBS in the environment (on a shared machine,
# e.g. JOBS=4), else all cores.
jobs=${JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS must be a positive whole number, not '$jobs'" >&2
  exit 2
fi
