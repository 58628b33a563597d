// The broker's client library, in a module of its own so that the page loads it only when it connects.
export { connect } from 'mqtt';
