-- wrk script for the service bench: type-ahead requests as people type, one prefix after
-- another from the file named by VEM_PREFIXES (one request path a line), and, with
-- VEM_DELAY_MS, a pause before each request (to hold a rate below saturation). Reports the
-- figures as one JSON line.
local paths = {}
local counter = 0
local pause = tonumber(os.getenv("VEM_DELAY_MS") or "0")

function setup(thread)
  thread:set("id", counter)
  counter = counter + 1
end

function init(args)
  for line in io.lines(os.getenv("VEM_PREFIXES")) do
    paths[#paths + 1] = line
  end
  position = (id * 7919) % #paths
end

function request()
  position = position % #paths + 1
  return wrk.format("GET", paths[position])
end

function delay()
  return pause
end

function done(summary, latency, requests)
  local errors = summary.errors
  io.write(string.format(
    '{"requests":%d,"seconds":%.3f,"p50_ms":%.3f,"p99_ms":%.3f,"connect":%d,"read":%d,"write":%d,"status":%d,"timeout":%d}\n',
    summary.requests, summary.duration / 1e6, latency:percentile(50) / 1000, latency:percentile(99) / 1000,
    errors.connect, errors.read, errors.write, errors.status, errors.timeout))
end
